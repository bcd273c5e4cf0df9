/*
 * Drives a spin button by mouse and keyboard and checks its value together with the change
 * notifications it sends. The fixture writes the arrow skins before it adds the control, so they
 * exist whenever it loads them. Unless a test sets another range, values run from 1 to 100, and a
 * step or a typed digit that leaves the range comes in again at the other end.
 */
#include <vok/basic/spin_button.h>

#include "support/control_test.h"

namespace Vok::test {
namespace {

constexpr UINT kId = 7;
constexpr Gdiplus::ARGB kUp = 0xFF110000, kDown = 0xFF001100;
const Notified kChanged(kId, NOTIFY_VALUE_CHANGED);

class SpinBoxTest : public ControlTest {
 protected:
  SpinBoxTest() {
    WriteSkinStrip(L"img_spin_up.png", {12, 10}, {kUp, kUp, kUp, kUp});
    WriteSkinStrip(L"img_spin_down.png", {12, 10}, {kDown, kDown, kDown, kDown});
    spin = window.Add<VSpinButton>(kId, {200, 200, 260, 224});
  }

  VSpinButton* spin;
};

TEST_F(SpinBoxTest, ButtonsStepRoundTheRangeWhereverTheBoxIsMoved) {
  // The last two arguments are width and height, so the box ends at (70, 34). Each arrow is 12 x
  // 10, hence the 120 pixels.
  spin->SetRect(10, 10, 60, 24);
  EXPECT_EQ(window.Capture().Count({54, 12, 66, 22}, kUp), 120);
  EXPECT_EQ(window.Capture().Count({54, 22, 66, 32}, kDown), 120);
  spin->SetCurValue(100);
  mouse.Click({60, 15});
  EXPECT_EQ(spin->GetCurValue(), 1);
  mouse.Click({60, 28});
  EXPECT_EQ(spin->GetCurValue(), 100);
  EXPECT_THAT(window.notifications(), ElementsAre(kChanged, kChanged));
}

TEST_F(SpinBoxTest, KeysEditTheValueOnlyWhileItHasTheFocus) {
  PressKey(window.hwnd(), '5');
  EXPECT_THAT(window.notifications(), IsEmpty());
  window.manager().SetFocusControl(spin);

  // SetCurValue takes values outside the range, which the table uses: 123 loses a digit to become
  // 12, not 10. A digit is appended (5 becomes 50), 507 wraps to 1, and a fourth digit replaces
  // the number.
  const struct {
    int before;
    UINT key;
    int after;
    size_t notifications;
  } kCases[] = {
      {5, '0', 50, 1},       {50, VK_NUMPAD7, 1, 1}, {123, '4', 4, 1},     {0, '0', 100, 1},
      {123, VK_BACK, 12, 1}, {9, VK_BACK, 0, 1},     {-42, VK_BACK, 0, 1}, {0, VK_BACK, 0, 0},
      {7, VK_ADD, 8, 1},     {1, VK_DOWN, 100, 1},   {7, VK_LEFT, 7, 0},   {7, 'A', 7, 0},
  };
  for (const auto& [before, key, after, notifications] : kCases) {
    spin->SetCurValue(before);
    PressKey(window.hwnd(), key);
    EXPECT_EQ(spin->GetCurValue(), after) << before << " and key " << key;
    EXPECT_EQ(window.notifications(), std::vector(notifications, kChanged));
  }
}

TEST_F(SpinBoxTest, PassingTheRangeOfIntWrapsLikeAnyOtherExcess) {
  window.manager().SetFocusControl(spin);
  spin->SetRange(3, INT_MAX);
  spin->SetLimitLength(20);
  // 429496730 with a 0 appended is 4294967300, which 32 bits would cut to 4, a value inside the
  // range. Only a wider calculation sees the excess and returns to 3.
  for (const auto& [before, key] : {std::pair<int, UINT>(INT_MAX, VK_UP), {429496730, '0'}}) {
    spin->SetCurValue(before);
    PressKey(window.hwnd(), key);
    EXPECT_EQ(spin->GetCurValue(), 3);
  }
}

TEST_F(SpinBoxTest, BoxThatStartsDisabledDoesNotStep) {
  auto* disabled = window.Add<VSpinButton>(8, {10, 10, 70, 34}, 1, 0);
  mouse.Click({60, 15});
  EXPECT_THAT(window.notifications(), IsEmpty());
  disabled->SetEnabled(1);
  // The same click now steps, so it was the disabled state that stopped the first one.
  mouse.Click({60, 15});
  EXPECT_EQ(disabled->GetCurValue(), 1);
}

}  // namespace
}  // namespace Vok::test
