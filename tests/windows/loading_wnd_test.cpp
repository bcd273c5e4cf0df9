/*
 * Steps the splash window through its animation by hand and reads the result from the screen. The
 * fixture writes a GIF of three frames, a logo and a strip of four button looks, each in its own
 * colour, so that a frame can be told by colour and place. Tick sends the timer message directly
 * and the real one is not pumped, which keeps the frame count exact. Mouse messages change the
 * close button, but the new look is read after two ticks have redrawn the splash.
 */
#include <vok/loading_wnd.h>

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "support/gif.h"
#include "support/leak_checked_test.h"
#include "windows/native.h"

namespace Vok::test {
namespace {

constexpr UINT kFrameTimer = 100;
constexpr CRect kPlace(100, 100, 500, 400);
// Centred in the 400 by 300 client area: 232 by 58 pixels around (200, 150).
constexpr CRect kGifPlace(84, 121, 316, 179);
constexpr CRect kClosePlace(361, 10, 381, 26);
constexpr LPARAM kOnClose = MAKELPARAM(370, 18);
constexpr LPARAM kElsewhere = MAKELPARAM(50, 50);
constexpr Gdiplus::ARGB kLogoColor = 0xFF804020;
constexpr std::array<Gdiplus::ARGB, 4> kCloseColors = {0xFF101010, 0xFF202020, 0xFF303030,
                                                       0xFF404040};

class LoadingWndTest : public LeakCheckedTest {
 protected:
  LoadingWndTest() {
    WriteBytes(gif.path(), MakeGif(3));
    // The strip is 80 pixels wide, so x / 20 gives the four looks 0 to 3, each as large as
    // kClosePlace.
    WritePng(close.path(), {80, 16}, [](int x, int) { return kCloseColors[x / 20]; });
    parent.Create(nullptr);
  }

  void Tick(int count) {
    while (count--) {
      splash.SendMessageW(WM_TIMER, kFrameTimer);
    }
  }
  CRect Where(Gdiplus::ARGB color) { return BoundsOf(Photograph(splash), color); }
  /// The frame of the close button that the next animation step shows after a mouse message.
  int CloseLookAfter(UINT message, LPARAM point) {
    splash.SendMessageW(message, 0, point);
    // A frame lasts two ticks, so two of them include an animation step whatever the phase was
    // before.
    Tick(2);
    for (int look = 0; look < 4; ++look) {
      if (Where(kCloseColors[look]) == kClosePlace) {
        return look;
      }
    }
    return -1;
  }

  // Members are destroyed in reverse order: the splash goes first and lets go of the pictures
  // before the files are deleted.
  SkinFile gif{L"loading\\loading.gif"};
  SkinFile logo{L"logo\\logo_loading.png", {100, 40}, kLogoColor};
  SkinFile close{L"img_sys_close.png"};
  Scoped<> parent;
  Scoped<LoadingWnd> splash;
};

TEST_F(LoadingWndTest, ShowsEachFrameForTwoTicksUnderTheLogo) {
  ASSERT_NE(splash.CreateDlg(parent.GetSafeHwnd(), kPlace), nullptr);
  splash.SendMessageW(WM_PAINT);
  EXPECT_EQ(Where(kLogoColor), CRect(150, 61, 250, 101));
  // Each pass looks first and ticks afterwards. The pairs cover two ticks a frame, and the last 0
  // shows the wrap after frame 2.
  for (const int frame : {0, 0, 1, 1, 2, 2, 0}) {
    EXPECT_EQ(Where(kGifColors[frame]), kGifPlace) << "frame " << frame;
    // A timer with another id must not advance the animation, or the frames would run ahead of the
    // list.
    splash.SendMessageW(WM_TIMER, kFrameTimer + 1);
    Tick(1);
  }
  EXPECT_TRUE(splash.KillTimer(kFrameTimer));
}

TEST_F(LoadingWndTest, LeavesOutAStillOrMissingAnimationAndStretchesItsBackground) {
  const SkinFile still(L"still.gif");
  WriteBytes(still.path(), MakeGif(1));
  const SkinFile background(L"splash.png", {30, 30}, 0xFF000080);
  splash.CreateDlg(nullptr, kPlace);
  for (const LPCWSTR file : {L"still.gif", L"missing.gif"}) {
    EXPECT_EQ(splash.LoadGifImage(file), 0);
    Tick(2);
    // The point is the middle of the place for the animation. Nearly white there means that no
    // frame is drawn, neither from the earlier GIF nor from the rejected one.
    EXPECT_GE(GetGValue(GetPixel(Photograph(splash).dc(), 200, 150)), 0xF0) << file;
  }
  EXPECT_EQ(splash.LoadBKImage(L"splash.png"), 1);
  Tick(2);
  EXPECT_EQ(GetPixel(Photograph(splash).dc(), 200, 150), RGB(0, 0, 0x80));
  splash.LoadBKImage(L"missing.png");  // Lets go of the file before it is deleted.
}

TEST_F(LoadingWndTest, TheCloseButtonTellsTheParentAndLeavesTheSplashOpen) {
  splash.CreateDlg(parent.GetSafeHwnd(), kPlace);
  EXPECT_EQ(CloseLookAfter(WM_MOUSEMOVE, kOnClose), 1);
  EXPECT_EQ(CloseLookAfter(WM_MOUSELEAVE, 0), 0);
  EXPECT_EQ(CloseLookAfter(WM_LBUTTONDOWN, kOnClose), 2);
  // Releasing elsewhere cancels the click, so the look returns to 0 and the parent hears nothing.
  EXPECT_EQ(CloseLookAfter(WM_LBUTTONUP, kElsewhere), 0);
  EXPECT_EQ(TakePosted(parent, WM_LOADINGCLOSE).message, 0u);

  EXPECT_EQ(CloseLookAfter(WM_LBUTTONDOWN, kOnClose), 2);
  EXPECT_EQ(CloseLookAfter(WM_LBUTTONUP, kOnClose), 1);
  EXPECT_EQ(TakePosted(parent, WM_LOADINGCLOSE).message, 1524u);

  EXPECT_EQ(splash.SendMessageW(WM_USERCLOSEWINDOW, IDOK), 1);
  splash.CloseWindow();
  // The splash answers the close request with 1 but stays open.
  EXPECT_FALSE(ClosesItself(splash));
}

TEST_F(LoadingWndTest, AsksToHearOfEveryLeaveNotOnlyTheFirst) {
  splash.CreateDlg(nullptr, kPlace);
  POINT parked;
  GetCursorPos(&parked);
  // The real pointer has to be over the window, because leave tracking ends at once when it is
  // elsewhere.
  SetCursorPos(kPlace.CenterPoint().x, kPlace.CenterPoint().y);
  for (int visit = 0; visit < 2; ++visit) {
    splash.SendMessageW(WM_MOUSEMOVE, 0, kOnClose);
    TRACKMOUSEEVENT tracking{sizeof tracking, TME_QUERY, nullptr, 0};
    TrackMouseEvent(&tracking);
    EXPECT_TRUE(tracking.dwFlags & TME_LEAVE) << "visit " << visit;
    // The query has filled in the tracked window, so adding the cancel flag ends exactly that
    // request. The second visit then passes only if the splash asks again.
    tracking.dwFlags |= TME_CANCEL;
    TrackMouseEvent(&tracking);
    splash.SendMessageW(WM_MOUSELEAVE);
  }
  SetCursorPos(parked.x, parked.y);
}

TEST_F(LoadingWndTest, WithoutAParentAClickPostsNothing) {
  splash.CreateDlg(nullptr, kPlace);
  EXPECT_EQ(CloseLookAfter(WM_LBUTTONUP, kOnClose), 1);
  MSG posted;
  // Without a window handle the search covers the whole thread, including messages posted to no
  // window at all.
  EXPECT_FALSE(PeekMessageW(&posted, nullptr, WM_LOADINGCLOSE, WM_LOADINGCLOSE, PM_REMOVE));
}

TEST_F(LoadingWndTest, AnimationSlotsRunFromZeroToEighteen) {
  // Both ends and their neighbours: 0 and 18 are accepted, -1 and 19 refused, which makes 19
  // slots. No window is needed for loading.
  const std::pair<int, int> cases[] = {{-1, 0}, {0, 1}, {18, 1}, {19, 0}};
  for (const auto& [index, loaded] : cases) {
    EXPECT_EQ(splash.LoadAnimateImage(L"img_sys_close.png", index), loaded) << index;
  }
  EXPECT_EQ(splash.LoadAnimateImage(L"missing.png", 0), 0);
}

}  // namespace
}  // namespace Vok::test
