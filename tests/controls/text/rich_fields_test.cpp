#include <vok/text/rich_fields.h>

#include "support/control_test.h"

namespace Vok::test {
namespace {

constexpr UINT kId = 7;
constexpr CRect kRect(10, 10, 210, 50);
constexpr CPoint kInside(100, 30);
constexpr Gdiplus::ARGB kFace = 0xFFF0F0F0, kArrow = 0xFF2040C0;

class RichFieldTest : public ControlTest {
 protected:
  RichFieldTest() {
    WriteSkinStrip(L"rich_field.png", {16, 16}, std::vector(4, kFace));
    WriteSkinStrip(L"img_spin_up.png", {10, 6}, std::vector(4, kArrow));
    WriteSkinStrip(L"img_spin_down.png", {10, 6}, std::vector(4, kArrow));
  }

  void Type(const CString& text) { TypeText(window.hwnd(), text); }
};

TEST_F(RichFieldTest, EditExKeepsOneLineInItsMiddle) {
  auto* edit = window.Add<VEditEx>(kId, kRect);
  edit->SetImage(L"rich_field.png", 4);
  EXPECT_EQ(CRect(edit->GetTextPadding()), CRect(5, 12, 5, 12));
  mouse.Click({100, 12});  // In the padding.
  Type(L"a line that is far too long for the field\r, and more");
  mouse.Click({400, 400});
  EXPECT_EQ(edit->GetLineCount(), 1);
  EXPECT_FALSE(edit->GetScrollVertical()->IsVisible());

  const Screenshot shot = window.Capture();
  const int ink = shot.CountOtherThan({15, 22, 205, 38}, kFace);
  EXPECT_GT(ink, 100);
  EXPECT_EQ(shot.CountOtherThan(kRect, kFace), ink);
}

TEST_F(RichFieldTest, LogonEditTurnsItsPlaceholderIntoALabel) {
  constexpr CRect kLabel(10, 10, 150, 24), kPlaceholderEnd(80, 26, 200, 48);
  auto* edit = window.Add<CLogonEdit>(kId, kRect, L"Account name", 1, 1);
  EXPECT_FALSE(edit->SetIconImage(L"missing.png", 1));
  EXPECT_TRUE(edit->SetIconImage(L"img_spin_up.png", 4));
  const Screenshot empty = window.Capture();
  EXPECT_EQ(empty.Count({15, 26, 25, 32}, kArrow), 60);
  EXPECT_EQ(empty.CountOtherThan({10, 49, 210, 50}, TestWindow::kBack), 200);
  EXPECT_EQ(empty.CountOtherThan(kLabel, TestWindow::kBack), 0);
  EXPECT_GT(empty.CountOtherThan(kPlaceholderEnd, TestWindow::kBack), 50);
  window.repaints();
  mouse.Move(kInside);
  EXPECT_THAT(window.repaints(), IsEmpty());

  mouse.Click(kInside);
  Type(L"i");
  EXPECT_GT(window.Capture().CountOtherThan(kLabel, TestWindow::kBack), 30);
  EXPECT_EQ(window.Capture().CountOtherThan(kPlaceholderEnd, TestWindow::kBack), 0);
}

TEST_F(RichFieldTest, SpinButtonsStepAndWrapRound) {
  auto* spin = window.Add<CSpinButton>(kId, kRect);
  const CRect up = spin->GetControl(30)->GetRect(), down = spin->GetControl(31)->GetRect();
  EXPECT_EQ(up, CRect(176, 23, 186, 29));
  EXPECT_EQ(down, CRect(176, 31, 186, 37));
  EXPECT_EQ(window.Pixel(up.CenterPoint()), kArrow);

  spin->SetRange(-1, INT_MAX);
  const std::pair<CRect, int> steps[] = {{down, -1}, {down, INT_MAX}, {up, -1}, {up, 0}};
  for (const auto& [button, value] : steps) {
    mouse.Click(button.CenterPoint());
    EXPECT_EQ(spin->GetCurValue(), value);
    EXPECT_EQ(spin->GetTitle(), CString::Formatted(L"%d", value));
    EXPECT_THAT(window.notifications(), ElementsAre(Notified(kId, NOTIFY_VALUE_CHANGED)));
  }
  spin->SetEnabled(0);
  mouse.Click(up.CenterPoint());
  EXPECT_EQ(spin->GetCurValue(), 0);
}

TEST_F(RichFieldTest, SpinButtonFaceShowsNoTipText) {
  constexpr CRect kField(10, 10, 170, 50);
  auto* spin = window.Add<CSpinButton>(kId, kRect);
  spin->SetTipInfo(L"Tip text");
  ASSERT_TRUE(spin->SetImage(L"rich_field.png", 4));
  ASSERT_TRUE(spin->GetTitle().IsEmpty());
  EXPECT_EQ(window.Capture().CountOtherThan(kField, kFace), 0);
}

TEST_F(RichFieldTest, SpinButtonAlwaysShowsTheValueThatTypingGaveIt) {
  auto* spin = window.Add<CSpinButton>(kId, kRect);
  spin->SetCurValue(0);
  EXPECT_EQ(spin->GetTitle(), L"0");
  spin->SetRange(-50, 100);
  mouse.Click(kInside);
  window.notifications();
  const std::pair<CString, int> cases[] = {{L"42", 42}, {L"250", 100}, {L"10000", 100},
                                           {L"-7", -7}, {L"-99", -50}, {L"5x", 5}};
  for (const auto& [typed, value] : cases) {
    spin->SetSelAll();
    Type(typed);
    EXPECT_EQ(spin->GetCurValue(), value);
    EXPECT_EQ(spin->GetTitle(), CString::Formatted(L"%d", value));
  }
  spin->SetRange(10, 20);
  EXPECT_EQ(spin->GetTitle(), L"5");
  spin->SetRange(0, 20);
  PressKey(window.hwnd(), VK_BACK);
  EXPECT_EQ(spin->GetTitle(), L"0");
  EXPECT_THAT(window.notifications(), IsEmpty());
}

}  // namespace
}  // namespace Vok::test
