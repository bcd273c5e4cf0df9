#include <vok/shadow.h>

#include <gtest/gtest.h>
#include <vok/manager.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "support/control_test.h"

namespace Vok::test {
namespace {

// A plain window with a rectangular region and a hook into its window procedure.
class Owner {
 public:
  explicit Owner(CSize size = {400, 300}) {
    WNDCLASSW window_class{};
    window_class.lpfnWndProc = Procedure;
    window_class.lpszClassName = L"ShadowOwner";
    RegisterClassW(&window_class);
    window_ = CreateWindowW(L"ShadowOwner", L"", WS_POPUP, 100, 100, size.cx, size.cy, nullptr,
                            nullptr, nullptr, nullptr);
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowRgn(window_, CreateRectRgn(0, 0, size.cx, size.cy), FALSE);
  }
  ~Owner() { DestroyWindow(window_); }

  operator HWND() const { return window_; }
  WNDPROC procedure() const {
    return reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window_, GWLP_WNDPROC));
  }

  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    auto* self = reinterpret_cast<Owner*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self && self->on_message) {
      self->on_message(message);
    }
    return message == WM_APP ? 42 : DefWindowProcW(window, message, wparam, lparam);
  }

  std::function<void(UINT)> on_message;

 private:
  HWND window_;
};

LRESULT CALLBACK LaterProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return CallWindowProcW(VShadow::ParentProc, window, message, wparam, lparam);
}

HWND ShadowWindow() {
  return FindWindowW(L"ShadowWnd", nullptr);
}

CRect WindowRect(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect;
}

// A computed shadow, drawn between two margins that it must not touch.
class Picture {
 public:
  Picture(VShadow& shadow, HWND owner, int size) {
    CRect rect = WindowRect(owner);
    width = std::max(rect.Width() + 2 * size, 0);
    height = std::max(rect.Height() + 2 * size, 0);
    memory_.assign(2 * kMargin + width * height, kUntouched);
    std::fill_n(&memory_[kMargin], width * height, 0);
    EXPECT_TRUE(shadow.SetSize(size));
    shadow.MakeShadow(&memory_[kMargin], owner, &rect);
  }

  UINT At(int x, int y) const { return memory_[kMargin + (height - 1 - y) * width + x]; }
  int Alpha(int x, int y) const { return At(x, y) >> 24; }
  bool StayedInside() const { return std::ranges::count(memory_, kUntouched) == 2 * kMargin; }
  bool Mirrors(const Picture& other) const {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        if (At(x, y) != other.At(width - 1 - x, y)) {
          return false;
        }
      }
    }
    return true;
  }

  int width;
  int height;

 private:
  static constexpr int kMargin = 8192;
  static constexpr UINT kUntouched = 1;  // Lighter than any shade, so a stamp would replace it.
  std::vector<UINT> memory_;
};

class ShadowTest : public LeakCheckedTest {
 protected:
  ShadowTest() {
    VShadow::Initialize(Manager::m_hInstance, false);
    shadow->ShowShadow(TRUE);
    shadow->SetSize(10);
  }

  void ShowAndAttach() {
    ShowWindow(owner, SW_SHOWNOACTIVATE);
    shadow->Attach(owner);
  }

  std::unique_ptr<VShadow> shadow = std::make_unique<VShadow>();
  Owner owner;
};

TEST_F(ShadowTest, ThePictureFadesOutwardsAndLeavesTheOwnerClear) {
  shadow->SetColor(0xFF8000);
  const Picture picture(*shadow, owner, 10);

  // The owner covers (5, 5) to (405, 305) of the picture.
  EXPECT_EQ(picture.At(5, 150), 0u);
  EXPECT_EQ(picture.At(404, 304), 0u);
  EXPECT_EQ(picture.At(405, 150), 0x96964B00u);
  EXPECT_EQ(picture.At(200, 305), 0x96964B00u);
  const int fade[] = {150, 125, 100, 75, 50, 25};
  for (int step = 0; step < 6; ++step) {
    EXPECT_NEAR(picture.Alpha(414 + step, 150), fade[step], 1);
    EXPECT_NEAR(picture.Alpha(200, 314 + step), fade[step], 1);
  }
  EXPECT_NEAR(picture.Alpha(0, 150), 25, 1);
  EXPECT_EQ(picture.At(419, 319), 0u);
}

TEST_F(ShadowTest, ThePictureTakesItsShapeFromTheRegion) {
  SetWindowRgn(owner, CreateEllipticRgn(0, 0, 400, 300), FALSE);
  const Picture round(*shadow, owner, 10);
  EXPECT_EQ(round.Alpha(408, 160), 150);
  EXPECT_EQ(round.Alpha(408, 300), 0);

  SetWindowRgn(owner, nullptr, FALSE);
  EXPECT_EQ(Picture(*shadow, owner, 10).Alpha(408, 160), 0);
}

// A pixel that spills over the end of its row lands in the picture again, but spoils its symmetry.
TEST_F(ShadowTest, EverySettingStaysInsideTheBitmap) {
  for (const CSize owner_size : {CSize(1, 1), CSize(7, 90), CSize(90, 4), CSize(76, 74)}) {
    const Owner shape(owner_size);
    for (const int size : {-35, -20, -3, -1, 0, 1, 4, 35}) {
      for (const UINT sharpness : {0, 1, 5, 35}) {
        for (const CPoint offset : {CPoint(0, 0), CPoint(35, 35), CPoint(3, -35)}) {
          SCOPED_TRACE(testing::Message() << owner_size.cx << " x " << owner_size.cy << ", size "
                                          << size << ", sharpness " << sharpness);
          ASSERT_TRUE(shadow->SetSharpness(sharpness));
          ASSERT_TRUE(shadow->SetPosition(offset.x, offset.y));
          const Picture right(*shadow, shape, size);
          ASSERT_TRUE(shadow->SetPosition(-offset.x, offset.y));
          const Picture left(*shadow, shape, size);
          ASSERT_TRUE(right.StayedInside() && left.StayedInside());
          ASSERT_TRUE(right.Mirrors(left));
        }
      }
    }
  }
}

TEST_F(ShadowTest, SettingsOutOfRangeChangeNothing) {
  ShowAndAttach();
  EXPECT_EQ(shadow->SetSize(36), 0);
  EXPECT_EQ(shadow->SetSize(-36), 0);
  EXPECT_EQ(shadow->SetSharpness(36), 0);
  EXPECT_EQ(shadow->SetDarkness(256), 0);
  EXPECT_EQ(shadow->SetPosition(0, -36), 0);
  EXPECT_EQ(shadow->SetShadowCorner({1, 1, -1, 1}), 0);
  EXPECT_EQ(shadow->SetImage(nullptr), 0);
  EXPECT_EQ(shadow->SetDarkness(255), 1);
  EXPECT_EQ(WindowRect(ShadowWindow()), CRect(95, 95, 515, 415));
}

TEST_F(ShadowTest, FollowsTheOwnersPlaceAndSize) {
  ShowAndAttach();
  SetWindowPos(owner, nullptr, 200, 150, 300, 200, SWP_NOZORDER | SWP_NOACTIVATE);
  SetWindowPos(owner, nullptr, 200, 150, 100, 100, SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_EQ(WindowRect(ShadowWindow()), CRect(195, 145, 315, 265));

  // Growth waits for the paint, by which time the owner has its new region.
  SetWindowPos(owner, nullptr, 200, 150, 200, 100, SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_EQ(WindowRect(ShadowWindow()).Width(), 120);
  SendMessageW(owner, WM_PAINT, 0, 0);
  EXPECT_EQ(WindowRect(ShadowWindow()).Width(), 220);
}

TEST_F(ShadowTest, IsSeenOnlyAroundARestoredOwnerWhileEnabled) {
  shadow->Attach(owner);
  EXPECT_FALSE(IsWindowVisible(ShadowWindow()));
  for (const int away : {SW_HIDE, SW_MAXIMIZE, SW_MINIMIZE}) {
    ShowWindow(owner, SW_SHOWNORMAL);
    EXPECT_TRUE(IsWindowVisible(ShadowWindow())) << away;
    ShowWindow(owner, away);
    EXPECT_FALSE(IsWindowVisible(ShadowWindow())) << away;
  }
  ShowWindow(owner, SW_SHOWNORMAL);
  shadow->DisableShadow(TRUE);
  SetWindowPos(owner, nullptr, 0, 0, 50, 50, SWP_NOZORDER);
  EXPECT_FALSE(IsWindowVisible(ShadowWindow()));
  shadow->DisableShadow(FALSE);
  EXPECT_TRUE(IsWindowVisible(ShadowWindow()));
  EXPECT_EQ(WindowRect(ShadowWindow()), CRect(-5, -5, 65, 65));
}

TEST_F(ShadowTest, AnImageShadowReachesByItsCornersAndCanBeCopied) {
  VShadow model;
  model.ShowShadow(TRUE);
  EXPECT_EQ(model.SetImage(UINT{7}), 0);
  EXPECT_EQ(model.SetShadowCorner({1, 2, 3, 4}), 1);
  ShowAndAttach();
  EXPECT_EQ(model.CopyShadow(shadow.get()), 1);
  EXPECT_EQ(WindowRect(ShadowWindow()), CRect(99, 98, 503, 404));
}

TEST_F(ShadowTest, AShadowThatGoesFirstGivesTheOwnerBack) {
  ShowAndAttach();
  shadow->Attach(owner);
  EXPECT_EQ(SendMessageW(owner, WM_APP, 0, 0), 42);
  shadow.reset();
  EXPECT_EQ(ShadowWindow(), nullptr);
  EXPECT_TRUE(VShadow::GetShadowMap().empty());
  EXPECT_EQ(owner.procedure(), &Owner::Procedure);
}

TEST_F(ShadowTest, ALaterSubclassKeepsWorkingWithoutTheShadow) {
  ShowAndAttach();
  SetWindowLongPtrW(owner, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&LaterProcedure));
  shadow.reset();
  EXPECT_EQ(owner.procedure(), &LaterProcedure);
  EXPECT_EQ(SendMessageW(owner, WM_APP, 0, 0), 42);
}

TEST_F(ShadowTest, AnOwnerThatGoesFirstIsForgottenEvenWhileDisabled) {
  ShowAndAttach();
  shadow->DisableShadow(TRUE);
  DestroyWindow(owner);
  EXPECT_EQ(ShadowWindow(), nullptr);
  EXPECT_TRUE(VShadow::GetShadowMap().empty());
  shadow->DisableShadow(FALSE);
  EXPECT_EQ(shadow->SetSize(3), 1);
}

TEST_F(ShadowTest, BothMayBeDestroyedInsideAMessage) {
  ShowAndAttach();
  bool saw_last_message = false;
  owner.on_message = [&](UINT message) {
    if (message == WM_MOVE) {
      DestroyWindow(owner);
    } else if (message == WM_NCDESTROY) {
      shadow.reset();
      saw_last_message = true;
    }
  };
  SetWindowPos(owner, nullptr, 0, 0, 50, 50, SWP_NOZORDER);
  EXPECT_TRUE(saw_last_message);
  EXPECT_EQ(ShadowWindow(), nullptr);
  EXPECT_TRUE(VShadow::GetShadowMap().empty());
}

class DialogShadowTest : public ControlTest {
 protected:
  DialogShadowTest() : ControlTest(kPlain, {200, 100}) {
    SetWindowRgn(window.hwnd(), CreateRectRgn(0, 0, 200, 100), TRUE);
  }

  // Where the shadow's window lies relative to the dialog.
  CRect Place() {
    CRect place = WindowRect(ShadowWindow());
    const CRect dialog = WindowRect(window.hwnd());
    place.OffsetRect(-dialog.left, -dialog.top);
    return place;
  }
  Gdiplus::ARGB ShadowPixel(CPoint point) {
    PumpMessages();
    return Screenshot(ShadowWindow()).At(point);
  }
};

TEST_F(DialogShadowTest, TheSettersReachAComputedShadow) {
  window.CreateShadow(FALSE);
  EXPECT_EQ(ShadowWindow(), nullptr);
  window.CreateShadow(TRUE);
  EXPECT_EQ(GetWindow(ShadowWindow(), GW_OWNER), window.hwnd());

  EXPECT_EQ(window.SetSize(36), 0);
  EXPECT_EQ(window.SetSize(10), 1);
  EXPECT_EQ(window.SetPosition(2, -3), 1);
  EXPECT_EQ(Place(), CRect(-8, -13, 212, 107));
  EXPECT_EQ(window.SetSharpness(0), 1);
  EXPECT_EQ(window.SetDarkness(255), 1);
  EXPECT_EQ(window.SetShadowColor(0x2040C0), 1);
  EXPECT_EQ(ShadowPixel({218, 60}), 0xFF2040C0);

  window.SetShadowShow(FALSE);
  window.SetSize(20);
  EXPECT_EQ(Place().Width(), 220);

  DestroyWindow(window.hwnd());
  EXPECT_EQ(ShadowWindow(), nullptr);
}

TEST_F(DialogShadowTest, AnImageIsStretchedBetweenItsCorners) {
  WriteSkinStrip(L"shadow.png", {10, 30}, {0xFFFF0000, 0xFF00FF00, 0xFF0000FF});
  window.CreateShadow(TRUE);
  window.SetShadowImage(L"shadow.png", {10, 10, 10, 10});
  window.SetShadowImage(L"shadow.png", {5, 5, 5, -1});
  EXPECT_EQ(Place(), CRect(-10, -10, 210, 110));
  EXPECT_EQ(ShadowPixel({5, 60}), 0xFFFF0000);
  EXPECT_EQ(ShadowPixel({110, 5}), 0xFF00FF00);
  EXPECT_EQ(ShadowPixel({215, 60}), 0xFF0000FF);
}

}  // namespace
}  // namespace Vok::test
