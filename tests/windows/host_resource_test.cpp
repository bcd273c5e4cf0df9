// Everything that takes a picture from the resources of the host, which here is the test program.
#include <vok/vok.h>

#include "support/control_test.h"
#include "windows/native.h"

namespace Vok::test {
namespace {

constexpr UINT kIcon = 9100;
constexpr UINT kPicture = 9101;
/// A picture that the library has and the host has not.
constexpr UINT kLibraryPicture = 102;
constexpr Gdiplus::ARGB kTeal = 0xFF008080;

using HostResourceTest = ControlTest;

// The handle still belongs to the window, which destroys it when the icon is replaced or the
// window goes, so callers must not free it.
HICON IconOf(VWindow& window, WPARAM kind) {
  return reinterpret_cast<HICON>(window.SendMessageW(WM_GETICON, kind));
}

/// CLR_INVALID for an icon that has been destroyed.
COLORREF ColorOf(HICON icon) {
  // DrawIconEx fails on a destroyed handle, which is how a freed icon shows. A width and height of
  // 0 draw the icon in its own size, and the sample at (4, 4) lies inside the surface.
  const detail::Surface surface({8, 8});
  return DrawIconEx(surface.dc(), 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL)
             ? GetPixel(surface.dc(), 4, 4)
             : CLR_INVALID;
}

TEST_F(HostResourceTest, AWindowTakesAnIconOfEachSizeAndFreesThem) {
  window.SetIcon(kIcon);
  // The second SetIcon has to destroy the icons of the first, so this handle goes dead while the
  // window is still open.
  const HICON replaced = IconOf(window, ICON_BIG);
  window.SetIcon(kIcon);
  EXPECT_EQ(ColorOf(replaced), CLR_INVALID);

  // The resource holds a red picture for the large size and a blue one for the small, so the
  // colours tell whether each size got its own picture.
  const HICON large_icon = IconOf(window, ICON_BIG);
  const HICON small_icon = IconOf(window, ICON_SMALL);
  EXPECT_EQ(ColorOf(large_icon), RGB(255, 0, 0));
  EXPECT_EQ(ColorOf(small_icon), RGB(0, 0, 255));
  window.DestroyWindow();
  EXPECT_EQ(ColorOf(large_icon), CLR_INVALID);
  EXPECT_EQ(ColorOf(small_icon), CLR_INVALID);
}

TEST_F(HostResourceTest, ADialogTakesItsBackgroundAndShadow) {
  // The id exists in the library but not in the host, so the 0 shows that the lookup does not fall
  // back to the library's own resources.
  EXPECT_EQ(window.LoadBKImage(kLibraryPicture, L"PNG"), 0);
  EXPECT_EQ(window.LoadBKImage(kPicture, L"PNG"), 1);
  EXPECT_EQ(window.CaptureFresh().At({10, 10}), kTeal);

  window.CreateShadow(TRUE);
  window.SetShadowImage(kPicture, {10, 10, 10, 10});
  PumpMessages();
  EXPECT_EQ(Screenshot(FindWindowW(L"ShadowWnd", nullptr)).At({5, 60}), kTeal);
  // A shadow that was never created for a window refuses even a picture that exists.
  EXPECT_EQ(VShadow().SetImage(kPicture), 0);
}

TEST_F(HostResourceTest, AMenuTakesItsBackground) {
  Scoped<MenuWnd> menu;
  menu.AddMenu(L"Rename", 11, kPicture);
  ASSERT_EQ(menu.Create(window.hwnd(), {120, 90}, WM_APP, kPicture, 4, 160), 1);
  menu.ShowWindow(SW_SHOW);
  UpdateWindow(menu.GetSafeHwnd());
  // The menu is 160 pixels wide and its first row holds a short title, so x = 150 shows background
  // and not text.
  EXPECT_EQ(Screenshot(menu.GetSafeHwnd()).At({150, 25}), kTeal);
}

TEST_F(HostResourceTest, TheSplashAndTheBalloonTakeTheirPictures) {
  Scoped<LoadingWnd> splash;
  EXPECT_EQ(splash.LoadBKImage(kLibraryPicture, L"PNG"), 0);
  EXPECT_EQ(splash.LoadBKImage(kPicture, L"PNG"), 1);
  splash.CreateDlg(nullptr, {100, 100, 500, 400});
  splash.SendMessageW(WM_PAINT);
  // Lies near the lower left corner of the 400 by 300 splash, clear of the logo, the animation and
  // the close button.
  EXPECT_EQ(GetPixel(Photograph(splash).dc(), 20, 280), RGB(0, 0x80, 0x80));

  // No window is created for it: the arrow pictures load without one.
  VAirBladder balloon;
  EXPECT_EQ(balloon.LoadArrowLImage(kPicture, L"PNG"), 1);
  EXPECT_EQ(balloon.LoadArrowRImage(kPicture, L"PNG"), 1);
  EXPECT_EQ(balloon.LoadArrowTImage(kPicture, L"PNG"), 1);
  // Resources are found by type and id together, so the same id under another type counts as
  // missing.
  EXPECT_EQ(balloon.LoadArrowTImage(kPicture, L"GIF"), 0);
}

TEST_F(HostResourceTest, ControlsShowTheirPictures) {
  constexpr CRect kPlace(20, 20, 120, 60);
  // The place covers 100 by 40 = 4000 pixels. The low threshold of 100 allows for controls that
  // show just a part of the picture.
  const auto shows_picture = [&] { return window.CaptureFresh().Count(kPlace, kTeal) > 100; };
  for (const LPCWSTR name : {L"VButton", L"CCheckButton", L"VPicture", L"CirclePalette"}) {
    SCOPED_TRACE(name);
    // CreateControl returns the general control type, while SetImage is called through
    // VControlFont; a null here means an unknown name or a control of another kind.
    auto* control = dynamic_cast<VControlFont*>(window.CreateControl(name, 7, kPlace));
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->SetImage(kLibraryPicture, L"PNG", 4), 0);
    EXPECT_FALSE(shows_picture());
    EXPECT_EQ(control->SetImage(kPicture, L"PNG", 4), 1);
    EXPECT_TRUE(shows_picture());
    // The next control uses the same id and place, and teal left behind by this one would spoil
    // its first check.
    window.manager().RemoveControl(control);
  }

  auto* bar = window.Add<VProgress>(7, kPlace);
  EXPECT_FALSE(bar->SetForeGroundImage(kLibraryPicture));
  EXPECT_TRUE(bar->SetForeGroundImage(kPicture));
  EXPECT_TRUE(bar->SetBackGroundImage(kPicture));
  // Both layers use the same picture, so teal counts wherever the bar stands.
  EXPECT_TRUE(shows_picture());
}

}  // namespace
}  // namespace Vok::test
