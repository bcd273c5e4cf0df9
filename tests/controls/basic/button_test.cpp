#include <vok/basic/button.h>
#include <vok/panel.h>

#include "support/control_test.h"

namespace Vok::test {
namespace {

constexpr UINT kId = 7;
constexpr CRect kRect(10, 10, 110, 50);
constexpr CPoint kInside(14, 30);
constexpr CPoint kOutside(300, 300);
constexpr Gdiplus::ARGB kNormal = 0xFF102030, kHover = 0xFF405060, kDown = 0xFF708090,
                        kDisabled = 0xFFA0B0C0;

class ButtonTest : public BothKindsTest {
 protected:
  ButtonTest() {
    WriteSkinStrip(L"button.png", {24, 24}, {kNormal, kHover, kDown, kDisabled});
    button->SetImage(L"button.png", 4);
    window.Paint();
    window.repaints();
  }

  VButton* button = window.Add<VButton>(kId, kRect);
};

INSTANTIATE_TEST_SUITE_P(, ButtonTest, kBothWindowKinds, WindowKindName);

TEST_P(ButtonTest, ClickWalksThroughTheColumnsWithoutRendering) {
  EXPECT_EQ(window.Pixel(kInside), kNormal);
  mouse.Move(kInside);
  EXPECT_EQ(window.Pixel(kInside), kHover);
  EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_HAND));
  mouse.Press(kInside);
  EXPECT_EQ(window.Pixel(kInside), kDown);
  mouse.Release(kInside);
  EXPECT_EQ(window.Pixel(kInside), kHover);
  mouse.Move(kOutside);
  EXPECT_EQ(window.Pixel(kInside), kNormal);

  EXPECT_THAT(window.notifications(),
              ElementsAre(Notified(kId, NOTIFY_PRESS), Notified(kId, NOTIFY_CLICK)));
  EXPECT_EQ(window.repaints(), std::vector(4, Repainted{kId, 0}));
}

TEST_P(ButtonTest, OnlyAReleaseInsideAfterAPressClicks) {
  mouse.Press(kInside);
  mouse.Move(kOutside);
  EXPECT_EQ(window.Pixel(kInside), kDown);
  mouse.Release(kOutside);
  EXPECT_EQ(window.Pixel(kInside), kNormal);
  mouse.Release(kInside);
  EXPECT_THAT(window.notifications(), ElementsAre(Notified(kId, NOTIFY_PRESS)));

  mouse.Press(kInside);
  mouse.Move(kOutside);
  mouse.Release(kInside);
  EXPECT_THAT(window.notifications(),
              ElementsAre(Notified(kId, NOTIFY_PRESS), Notified(kId, NOTIFY_CLICK)));
}

TEST_P(ButtonTest, SecondPressOfADoubleClickEndsWhereverItIsReleased) {
  constexpr CPoint kInNested(214, 30);
  auto* panel = window.Add<VPanel>(8, {200, 0, 400, 100});
  auto* nested = panel->CreateControl(L"VButton", kId, {210, 10, 310, 50}, L"", 1, 1);
  static_cast<VButton*>(nested)->SetImage(L"button.png", 4);
  for (const CPoint inside : {kInside, kInNested}) {
    mouse.Click(inside);
    window.notifications();
    window.manager().OnLButtonDblClk(MK_LBUTTON, inside);
    EXPECT_EQ(GetCapture(), window.hwnd());
    mouse.Move(kOutside);
    EXPECT_EQ(window.Pixel(inside), kDown);
    mouse.Release(kOutside);
    EXPECT_EQ(window.Pixel(inside), kNormal);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_THAT(window.notifications(), ElementsAre(Notified(kId, NOTIFY_PRESS)));
  }
}

TEST_P(ButtonTest, DisabledButtonLooksItAndIgnoresTheMouse) {
  mouse.Move(kInside);
  button->SetEnabled(0);
  mouse.Click(kInside);
  EXPECT_EQ(window.Pixel(kInside), kDisabled);
  EXPECT_THAT(window.notifications(), IsEmpty());
  button->SetEnabled(1);
  EXPECT_EQ(window.Pixel(kInside), kNormal);

  window.Add<VButton>(8, {200, 10, 300, 50}, L"", 1, 0)->SetImage(L"button.png", 4);
  EXPECT_EQ(window.Pixel({250, 30}), kDisabled);
}

TEST_P(ButtonTest, HotkeyIsTakenButNeitherPressesNorClicks) {
  struct HotButton : VButton {
    using VButton::VButton;
    void InitControl(PaintManager*) override { hotkey_ = 'B'; }
  };
  constexpr CPoint kHotInside(250, 30);
  auto* hot = window.Add<HotButton>(8, {200, 10, 300, 50});
  hot->SetImage(L"button.png", 4);
  EXPECT_EQ(hot->OnKeyDown('B', 0, 0), 1);
  EXPECT_EQ(hot->OnKeyDown('B', 0, MK_CONTROL), 0);
  EXPECT_EQ(hot->OnKeyDown('C', 0, 0), 0);

  window.manager().SetFocusControl(hot);
  PressKey(window.hwnd(), 'B');
  PressKey(window.hwnd(), VK_SPACE);
  EXPECT_EQ(window.Pixel(kHotInside), kNormal);
  EXPECT_THAT(window.notifications(), IsEmpty());
}

TEST_P(ButtonTest, IconIsLoadedButNotDrawn) {
  WriteSkinStrip(L"icon.png", {8, 8}, {0xFFFF00FF, 0xFFFF00FF});
  const Screenshot before = window.Capture();
  EXPECT_EQ(button->SetIconImage(L"missing.png", 2), 0);
  EXPECT_EQ(button->SetIconImage(L"icon.png", 2), 1);
  EXPECT_TRUE(window.CaptureFresh().Difference(before).IsRectEmpty());
}

TEST_P(ButtonTest, TitleIsDrawnInItsRectangleEvenWithoutTheConfiguredFace) {
  ASSERT_EQ(window.manager().FindTempFont(nullptr), nullptr);
  const Screenshot untitled = window.Capture();
  button->SetTextRect({50, 0, 100, 40});
  button->SetTextColor(0xFFFFFFFF);
  button->SetTitle(L"OK");
  const CRect text = window.Capture().Difference(untitled);
  EXPECT_NEAR(text.CenterPoint().x, 85, 3);
  EXPECT_NEAR(text.CenterPoint().y, 30, 3);
}

}  // namespace
}  // namespace Vok::test
