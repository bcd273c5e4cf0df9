#include <vok/shadow.h>

#include <gtest/gtest.h>
#include <vok/manager.h>

#include <algorithm>
#include <cmath>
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

// The computed shadow drawn the slow way: the region probed pixel by pixel, the outline worn down
// one pass at a time, and every write that would fall outside the picture left out.
struct Look {
  int size;
  int sharpness;
  int darkness;
  CPoint offset;
  DWORD color;
};

std::vector<UINT> SlowShadow(HRGN region, CSize owner, const Look& look) {
  struct Span {
    int begin;
    int end;
  };
  const int w = owner.cx;
  const int h = owner.cy;
  const int s = look.size;
  const int width = w + 2 * s;
  const int height = h + 2 * s;
  std::vector<UINT> bits(static_cast<size_t>(width) * height, 0);
  const auto put = [&](int x, int y, UINT value, bool only_darker) {
    if (x >= 0 && x < width && y >= 0 && y < height) {
      UINT& pixel = bits[static_cast<size_t>(height - 1 - y) * width + x];
      pixel = only_darker ? std::max(pixel, value) : value;
    }
  };
  const auto shade = [&](double alpha) {
    const auto byte = static_cast<BYTE>(alpha);
    return UINT{byte} << 24 | VShadow::PreMultiply(look.color, byte);
  };

  std::vector<Span> outline(h, Span{w, 0});
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (PtInRegion(region, x, y)) {
        outline[y].begin = x;
        for (int last = w - 1; last >= x; --last) {
          if (PtInRegion(region, last, y)) {
            outline[y].end = last + 1;
            break;
          }
        }
        break;
      }
    }
  }
  std::vector<Span> rows(std::max(h, height) + 2, Span{w, 0});
  for (int y = 0; y < h; ++y) {
    if (outline[y].begin < outline[y].end) {
      rows[std::max(s, 0) + 1 + y] = {outline[y].begin + s, outline[y].end + s};
    }
  }
  for (int pass = 0; pass < look.sharpness - s; ++pass) {
    const std::vector<Span> before = rows;
    for (size_t j = 1; j + 1 < rows.size(); ++j) {
      rows[j] = {std::max({before[j - 1].begin, before[j].begin, before[j + 1].begin}) + 1,
                 std::min({before[j - 1].end, before[j].end, before[j + 1].end}) - 1};
    }
  }
  const auto row = [&](int r) { return rows[r + 1 + std::max(-s, 0)]; };

  const int k = std::max(s, look.sharpness);
  const int core = s > look.sharpness ? s - look.sharpness : 0;
  const auto stamp = [&](int x, int r) {
    for (int u = 0; u <= 2 * k; ++u) {
      for (int v = 0; v <= 2 * k; ++v) {
        const double d = std::sqrt((u - k) * (u - k) + (v - k) * (v - k));
        const UINT cell = d < core ? shade(look.darkness)
                          : d <= k ? shade((1 - (d - core) / (look.sharpness + 1)) * look.darkness)
                                   : 0;
        put(x - k + v, r - k + u, cell, true);
      }
    }
  };
  for (int r = k; r < height - k; ++r) {
    const Span span = row(r);
    int x = span.begin;
    for (; x < std::min(std::max(row(r - 1).begin, row(r + 1).begin) + 1, span.end); ++x) {
      stamp(x, r);
    }
    for (x = std::max(x, std::min(row(r - 1).end, row(r + 1).end) - 1); x < span.end; ++x) {
      stamp(x, r);
    }
  }

  const UINT centre = shade(look.darkness);
  const auto fill = [&](int r, int from, int to, UINT value) {
    for (int x = from; x < to; ++x) {
      put(x, r, value, false);
    }
  };
  const int x_offset = look.offset.x;
  const int y_offset = look.offset.y;
  const int shift = s - x_offset;
  for (int r = std::min(k, std::max(s - y_offset, 0));
       r < std::max(height - k, std::min(h + s - y_offset, h + 2 * s)); ++r) {
    const int q = r - s + y_offset;
    const Span span = row(r);
    if (q < 0 || q >= h) {
      fill(r, span.begin, span.end, centre);
      continue;
    }
    const int covered_begin = outline[q].begin + shift;
    const int covered_end = outline[q].end + shift;
    fill(r, span.begin, std::min(covered_begin, span.end), centre);
    fill(r, std::max(covered_begin, 0), std::min(covered_end, width), 0);
    fill(r, std::max(covered_end, span.begin), span.end, centre);
  }
  return bits;
}

TEST_F(ShadowTest, ThePictureIsTheBlurredOutlineOfTheRegion) {
  const Owner shape({60, 44});
  const CRect rect = WindowRect(shape);
  const Look looks[] = {
      {10, 5, 150, {5, 5}, 0},        {3, 12, 255, {-7, 3}, 0x2040C0}, {20, 0, 200, {0, 0}, 0xFF},
      {-6, 5, 150, {5, 5}, 0x102030}, {12, 12, 90, {4, -9}, 0},        {1, 35, 150, {35, 35}, 0},
  };
  for (const auto make_region : {+[] { return CreateEllipticRgn(0, 0, 60, 44); },
                                 +[] { return CreateRoundRectRgn(0, 0, 61, 45, 18, 18); }}) {
    SetWindowRgn(shape, make_region(), FALSE);
    const detail::UniqueRegion region(CreateRectRgn(0, 0, 0, 0));
    GetWindowRgn(shape, region.get());
    for (const Look& look : looks) {
      SCOPED_TRACE(testing::Message() << "size " << look.size << ", sharpness " << look.sharpness);
      ASSERT_TRUE(shadow->SetSize(look.size) && shadow->SetSharpness(look.sharpness) &&
                  shadow->SetDarkness(look.darkness) &&
                  shadow->SetPosition(look.offset.x, look.offset.y) &&
                  shadow->SetColor(look.color));
      const std::vector<UINT> expected = SlowShadow(region.get(), rect.Size(), look);
      std::vector<UINT> drawn(expected.size(), 0);
      RECT owner_rect = rect;
      shadow->MakeShadow(drawn.data(), shape, &owner_rect);
      EXPECT_EQ(std::ranges::mismatch(drawn, expected).in1 - drawn.begin(),
                static_cast<std::ptrdiff_t>(drawn.size()));
    }
  }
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
