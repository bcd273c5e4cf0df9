#include <vok/keys/keyboard_tips.h>

#include <climits>
#include <cstdint>

#include "controls/keys/keyboard_fixture.h"
#include "windows/native.h"

namespace Vok::test {
namespace {

constexpr Gdiplus::ARGB kBox = 0xFF141414;
constexpr CRect kInsideBorder(3, 3, 187, 97);

class KeyboardTipsTest : public KeyboardFixture {
 protected:
  static HWND Tip() { return FindWindowW(nullptr, L"KeyboardTip Window"); }
};

TEST_F(KeyboardTipsTest, StandsOnItsKeyAndGoesWithTheControl) {
  keyboard->SetTips(&Key(kB), RectOf(kB), true);
  EXPECT_EQ(Tip(), nullptr);

  keyboard->EnableKBTips(true);
  keyboard->SetTips(&Key(kB), {300, 300, 350, 360}, true);
  CRect place;
  GetWindowRect(Tip(), &place);
  window.ScreenToClient(&place);
  EXPECT_EQ(place, CRect(230, 200, 420, 300));
  EXPECT_TRUE(IsWindowVisible(Tip()));
  keyboard->SetTips(nullptr, {}, false);
  EXPECT_FALSE(IsWindowVisible(Tip()));
  window.manager().RemoveControl(keyboard);
  EXPECT_EQ(Tip(), nullptr);
}

TEST_F(KeyboardTipsTest, AKeyWithoutTipLinesDescribesItself) {
  keyboard->EnableKBTips(true);
  const auto show = [&] {
    keyboard->SetTips(&Key(kB), {300, 300, 350, 360}, true);
    UpdateWindow(Tip());
    return Screenshot(Tip());
  };
  const Screenshot plain = show();
  keyboard->SetTipKey(kB, L"Keyboard", L"B2");
  EXPECT_EQ(show().Difference(plain), CRect());
  keyboard->SetTipKey(kB, L"Keyboard", L"");
  EXPECT_GE(show().Difference(plain).top, 67);
  keyboard->ResetTipKey();
  EXPECT_EQ(show().Difference(plain), CRect());
}

TEST_F(KeyboardTipsTest, MovesOnlyForANewMessageWithATitleAndHidesWithoutTheFocus) {
  Scoped<CKeyboardTips> tip;
  tip.Create(window.hwnd(), L"", WS_POPUP | WS_VISIBLE, 0, CRect());
  EXPECT_EQ(tip.SetAirBladderMsg(L"One", L"Two", nullptr, {500, 400}), 1);
  EXPECT_EQ(ScreenRectOf(tip), CRect(405, 300, 595, 400));
  EXPECT_GT(Screenshot(tip.GetSafeHwnd()).CountOtherThan(kInsideBorder, kBox), 0);

  tip.MoveWindow(10, 10, 190, 100);
  tip.SetAirBladderMsg(L"One", L"Two", L"", {500, 400});
  tip.SetAirBladderMsg(L"", L"Two", L"Three", {500, 400});
  EXPECT_EQ(ScreenRectOf(tip).TopLeft(), CPoint(10, 10));
  tip.SendMessageW(WM_PAINT);
  const Screenshot blank(tip.GetSafeHwnd());
  EXPECT_EQ(blank.CountOtherThan(kInsideBorder, kBox), 0);
  EXPECT_EQ(blank.At({0, 50}), 0xFF505050);

  tip.SendMessageW(WM_KILLFOCUS);
  EXPECT_FALSE(tip.IsWindowVisible());
  EXPECT_THROW(tip.SetAirBladderMsg(L"One", nullptr, L"", {}), CStringException);
}

TEST_F(KeyboardTipsTest, EachLineKeepsToItsBandInItsColourAndSize) {
  Scoped<CKeyboardTips> tip;
  tip.Create(window.hwnd(), L"", WS_POPUP | WS_VISIBLE, 0, CRect());
  tip.SetAirBladderMsg(L"Mg", L"Mg Mg Mg Mg Mg Mg Mg Mg Mg Mg Mg Mg Mg Mg Mg Mg Mg Mg", L"Mg",
                       {500, 400});
  const Screenshot shot(tip.GetSafeHwnd());
  struct Ink {
    int top = INT_MAX, bottom = INT_MIN, left = INT_MAX, right = INT_MIN;
    std::uint32_t brightest = 0;
  };
  const auto ink_in = [&](int top, int bottom) {
    Ink ink;
    for (int y = top; y < bottom; ++y) {
      for (int x = 1; x < 189; ++x) {
        if (const Gdiplus::ARGB pixel = shot.At({x, y}); pixel != kBox) {
          ink = {std::min(ink.top, y), std::max(ink.bottom, y), std::min(ink.left, x),
                 std::max(ink.right, x), std::max<std::uint32_t>(ink.brightest, pixel & 0xFF)};
        }
      }
    }
    return ink;
  };
  const Ink title = ink_in(10, 23), second = ink_in(39, 59), third = ink_in(67, 87);
  EXPECT_EQ(title.brightest, 0xE6u);
  EXPECT_EQ(second.brightest, 0xFFu);
  EXPECT_EQ(third.brightest, 0xFFu);
  EXPECT_GT(third.bottom - third.top, second.bottom - second.top) << "the last line is larger";
  EXPECT_GT(second.right - second.left, 140) << "a long line fills its width";
  for (const CRect gap : {CRect(2, 2, 188, 10), CRect(2, 23, 188, 39), CRect(2, 59, 188, 67),
                          CRect(2, 87, 188, 98), CRect(2, 2, 10, 98), CRect(170, 2, 188, 98)}) {
    EXPECT_EQ(shot.CountOtherThan(gap, kBox), 0) << gap.top << " " << gap.left;
  }
}

TEST_F(KeyboardTipsTest, TheBareTipIsAToolWindowThatCloses) {
  Scoped<KBToolTips> tip;
  tip.Create(window.hwnd(), L"", WS_POPUP | WS_CAPTION, 0, {0, 0, 100, 100});
  EXPECT_EQ(tip.GetStyle() & WS_CAPTION, 0u);
  EXPECT_TRUE(tip.GetExStyle() & WS_EX_TOOLWINDOW);
  EXPECT_THROW(tip.SetAirBladderMsg(nullptr, L"", L"", {}), CStringException);
  EXPECT_EQ(tip.SendMessageW(WM_USERCLOSEWINDOW), 1);
  EXPECT_TRUE(ClosesItself(tip));
}

}  // namespace
}  // namespace Vok::test
