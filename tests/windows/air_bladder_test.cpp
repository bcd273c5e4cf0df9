/*
 * Drives a native balloon window through its messages and checks where it lands, what it paints,
 * when its hide timer runs and how it closes. The fixture creates the window with an empty
 * rectangle; Say then sets a message at kPoint, shows the window and returns its screen rectangle.
 * WasTiming answers by killing the timer, so a second call with no new message in between finds
 * nothing. Timer and focus messages are sent directly, so no test waits for real time.
 */
#include <vok/air_bladder.h>
#include <vok/detail/private_font.h>
#include <vok/render.h>

#include <gtest/gtest.h>

#include "support/leak_checked_test.h"
#include "windows/native.h"

namespace Vok::test {
namespace {

// Has to match the id under which the balloon sets its own timer, since the tests both kill that
// timer and imitate it by this id.
constexpr UINT kHideTimer = 10;
constexpr POINT kPoint{500, 300};
constexpr DWORD kStyle = 0x96000080;
constexpr Gdiplus::ARGB kNavy = 0xFF000080;

class AirBladderTest : public LeakCheckedTest {
 protected:
  AirBladderTest() { balloon.Create(nullptr, L"AirBladder Window", kStyle, 0, CRect()); }

  CRect Say(LPCWSTR text, int mode, int type = AIRBLADDER_TYPE_DEFAULT) {
    EXPECT_EQ(balloon.SetAirBladderMsg(text, kPoint, AIRBLADDER_TYPE(type), AIRBLADDER_MODE(mode)),
              1);
    balloon.ShowWindow(SW_SHOW);
    return ScreenRectOf(balloon);
  }
  /// Stops the timer too.
  bool WasTiming() { return balloon.KillTimer(kHideTimer); }

  static Gdiplus::Size Measure(LPCWSTR text) {
    const auto embedded = detail::PrivateFont::FromResource(106);
    const Gdiplus::Font font(
        embedded ? embedded->family() : Gdiplus::FontFamily::GenericSansSerif(), 14,
        Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);
    return VRender::GetTextBounds(font, text);
  }

  Scoped<VAirBladder> balloon;
};

CRect TextBounds(const detail::Surface& photo) {
  // BoundsWhere passes 24-bit colours, so the shift leaves red alone. Navy has red 0 and drops
  // out, while white and the brighter part of its smoothed edges pass 0x60.
  return BoundsWhere(photo, [](std::uint32_t rgb) { return (rgb >> 16) > 0x60; });
}

TEST_F(AirBladderTest, EachModePlacesItAroundThePoint) {
  constexpr wchar_t kText[] = L"Polling rate\n\n";
  const int w = Measure(kText).Width;
  // Two line breaks make three rows. Mode 5 below needs them: it spans 290 to 255 + t, a height of
  // t - 35.
  const int t = 3 * Measure(kText).Height;
  ASSERT_GT(w, 40);
  const int left = 500 - (w + 30) / 2;
  EXPECT_EQ(Say(kText, 1), CRect(500, 300, 540 + w, 320 + t));
  EXPECT_EQ(Say(kText, 2), CRect(460 - w, 273, 500, 293 + t));
  EXPECT_EQ(Say(kText, 3), CRect(475, 300, 515 + w, 330 + t));
  EXPECT_EQ(Say(kText, 4), CRect(left, 280 - t, left + w + 30, 300));
  EXPECT_EQ(Say(kText, 5), CRect(500, 290, 540 + w, 255 + t));
  // An empty text is accepted but moves nothing: the rectangle is still the one of mode 5,
  // although mode 1 is asked for.
  EXPECT_EQ(Say(L"", 1), CRect(500, 290, 540 + w, 255 + t));
  EXPECT_EQ(Say(kText, 6), CRect());
  EXPECT_EQ(balloon.SetAirBladderMsg(nullptr, kPoint, AIRBLADDER_TYPE(1), AIRBLADDER_MODE(1)), 0);
}

TEST_F(AirBladderTest, DrawsWhiteTextOnItsBackgroundAndCentresASingleLine) {
  const SkinFile background(L"balloon.png", {20, 20}, kNavy);
  ASSERT_EQ(balloon.LoadBKImage(L"balloon.png"), 1);

  const CSize size = Say(L"HHHH", 1).Size();
  EXPECT_EQ(balloon.GetExStyle(), DWORD{WS_EX_TOOLWINDOW | WS_EX_LAYERED});
  EXPECT_EQ(BoundsOf(Photograph(balloon), kNavy), CRect(0, 0, size.cx - 1, size.cy - 1));
  const CPoint centre = TextBounds(Photograph(balloon)).CenterPoint();
  EXPECT_NEAR(centre.x, size.cx / 2, 2);
  EXPECT_NEAR(centre.y, size.cy / 2, 3);

  Say(L"HHHH\nH", 1);
  const CRect two_lines = TextBounds(Photograph(balloon));
  EXPECT_NEAR(two_lines.left, 11, 3);
  EXPECT_GT(two_lines.Height(), 20);

  // A failed load also drops the earlier picture, so the navy disappears while the text is still
  // drawn.
  EXPECT_EQ(balloon.LoadBKImage(L"missing.png"), 0);
  Say(L"HHHH", 1);
  EXPECT_EQ(BoundsOf(Photograph(balloon), kNavy), CRect());
  EXPECT_NE(TextBounds(Photograph(balloon)), CRect());
}

TEST_F(AirBladderTest, OnlyANewMessageThatIsNotStickyRunsTheHideTimer) {
  Say(L"Saved", 3);
  EXPECT_TRUE(WasTiming());
  // The same text again does not restart the timer that WasTiming has just killed.
  Say(L"Saved", 3);
  EXPECT_FALSE(WasTiming());

  // Starts the timer once more, so that the sticky message has a running one to stop.
  Say(L"Saved again", 3);
  Say(L"Stay", 3, AIRBLADDER_TYPE_STICKY);
  EXPECT_FALSE(WasTiming());

  Say(L"Saved", 3);
  balloon.SendMessageW(WM_TIMER, kHideTimer + 1);
  EXPECT_TRUE(balloon.IsWindowVisible());
  balloon.SendMessageW(WM_TIMER, kHideTimer);
  EXPECT_FALSE(balloon.IsWindowVisible());
  EXPECT_FALSE(WasTiming());
}

TEST_F(AirBladderTest, LosingTheFocusHidesItExceptOnTheRight) {
  Say(L"Stay", 3, AIRBLADDER_TYPE_STICKY);
  balloon.SendMessageW(WM_KILLFOCUS);
  EXPECT_FALSE(balloon.IsWindowVisible());

  Say(L"Level\n\n", AIRBLADDER_MODE_RIGHT);
  balloon.SendMessageW(WM_KILLFOCUS);
  EXPECT_TRUE(balloon.IsWindowVisible());
}

TEST_F(AirBladderTest, PassesTheCloseResultOn) {
  EXPECT_EQ(balloon.SendMessageW(WM_ERASEBKGND), 1);
  EXPECT_EQ(balloon.SendMessageW(WM_USERCLOSEWINDOW, IDNO, 9), 1);
  // Taking the message out of the queue keeps the window open for the second half, where
  // CloseWindow has to post a WM_CLOSE of its own.
  const MSG close = TakePosted(balloon, WM_CLOSE);
  EXPECT_EQ(close.wParam, 7u);
  EXPECT_EQ(close.lParam, 9);
  balloon.CloseWindow();
  EXPECT_TRUE(ClosesItself(balloon));
}

TEST_F(AirBladderTest, StillClosesWhenItsHookDeletesIt) {
  class Fleeting : public VAirBladder {
    int OnClose() override {
      delete this;
      return 1;
    }
  };
  // Keeps the bare handle because the object is gone once OnClose has run; the window must still
  // be destroyed afterwards, without touching the object.
  const HWND window = (new Fleeting)->Create(nullptr, L"", kStyle, 0, CRect());
  SendMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(window));
}

}  // namespace
}  // namespace Vok::test
