// Painting costs what changed, whatever the size of the window and whatever its background.
#include <filesystem>
#include <string>

#include "bench.h"

namespace bench {
namespace {

using Vok::CPoint;
using Vok::CRect;
using Vok::CSize;

constexpr CSize kLarge(1200, 700);
constexpr CSize kSmall(300, 200);
constexpr int kManyButtons = 200;
constexpr int kFewButtons = 5;
// Both window sizes have at least two columns, so button 1 lies at (100, 10) in each, and the two
// sides of a hover benchmark act on the same 84 by 30 rectangle.
constexpr int kHovered = 1;

// Fills rows from left to right, in cells 90 wide and 42 high from (10, 10). The large window has
// 1200 / 90 = 13 columns, so button 199 falls in column 4 of row 15, at (370, 640), and its bottom
// edge at 670 still fits the height of 700. The window must be at least 90 wide, or `columns` is
// zero and the division fails.
CRect ButtonRect(int index, CSize window) {
  const int columns = window.cx / 90;
  const int left = 10 + index % columns * 90;
  const int top = 10 + index / columns * 42;
  return {left, top, left + 84, top + 30};
}

/// On the face of a button, clear of its title.
CPoint PointOn(int index, CSize window) {
  const CRect rect = ButtonRect(index, window);
  return {rect.left + 6, rect.top + 6};
}

/// Writes a gradient into the skin folder, so that each frame of a strip looks different.
const wchar_t* SkinImage(const wchar_t* name, int width, int height) {
  Gdiplus::Bitmap image(width, height, PixelFormat32bppRGB);
  const Gdiplus::Rect all(0, 0, width, height);
  const Gdiplus::LinearGradientBrush brush(all, 0xFF203040, 0xFF80A0C0, 0.0f);
  Gdiplus::Graphics(&image).FillRectangle(&brush, all);

  const std::filesystem::path folder(static_cast<const wchar_t*>(Vok::GetSkinPath()));
  std::filesystem::create_directories(folder);
  HBITMAP bitmap = nullptr;
  image.GetHBITMAP(Gdiplus::Color::Black, &bitmap);
  const bool saved = Vok::VRender::SaveBitmapToFile(bitmap, (folder / name).c_str());
  // GetHBITMAP hands the bitmap to its caller. It is deleted before the check, so a failed save
  // cannot skip the deletion.
  DeleteObject(bitmap);
  Require(saved, "cannot write to the skin folder");
  return name;
}

class ButtonWindow : public Dialog {
 public:
  ButtonWindow(CSize size, int buttons, bool image) : Dialog(size), size_(size) {
    // Written once, because a window that uses a file holds it open.
    static const wchar_t* const background = SkinImage(L"bench_back.bmp", 64, 64);
    static const wchar_t* const strip = SkinImage(L"bench_button.bmp", 128, 30);
    if (image) {
      Require(LoadBKImage(background), "cannot load the background");
      SetBackMode(Vok::BACK_MODE_FRAME, 8);
    }
    for (int i = 0; i < buttons; ++i) {
      auto* button = static_cast<Vok::VButton*>(
          CreateControl(L"VButton", 100 + i, ButtonRect(i, size), L"Button", TRUE, TRUE));
      Require(button && button->SetImage(strip, 4), "cannot create a button");
    }
    Repaint();
    // The last button is the lowest one, so a point on it shows that the grid was painted down to
    // its end.
    RequirePaints(GetSafeHwnd(), PointOn(buttons - 1, size), [&] { Repaint(); });
    // Hover changes direction with every call, so a second check takes in the way back as well.
    for (int move = 0; move < 2; ++move) {
      RequirePaints(GetSafeHwnd(), PointOn(kHovered, size), [&] { Hover(); });
    }
  }

  /// Moves the pointer onto a button, or off it again, and paints the change.
  void Hover() {
    // Each call has to change something, as a second move to the same point would leave the button
    // as it is. The point (4, 4) is clear of the grid, which starts at (10, 10). SendMessageW and
    // UpdateWindow both finish their work before they return, so the paint falls within the timed
    // call.
    over_ = !over_;
    const CPoint point = over_ ? PointOn(kHovered, size_) : CPoint(4, 4);
    SendMessageW(WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
    UpdateWindow(GetSafeHwnd());
  }

 private:
  CSize size_;
  bool over_ = false;
};

/// The least that any window must do to show a change.
class BareWindow : public Vok::VWindow {
 public:
  BareWindow() {
    Show(*this, kLarge);
    RequirePaints(GetSafeHwnd(), PointOn(kHovered, kLarge), [&] { Hover(); });
  }
  // The window goes while `picture_` and the override of OnWindowMessage still exist, since
  // messages sent during its destruction arrive here.
  ~BareWindow() override { DestroyWindow(); }

  // Invalidates just the rectangle of the hovered button, without erasing, and paints it at once
  // through OnWindowMessage.
  void Hover() {
    const CRect rect = ButtonRect(kHovered, kLarge);
    ::InvalidateRect(GetSafeHwnd(), &rect, FALSE);
    UpdateWindow(GetSafeHwnd());
  }

 protected:
  LRESULT OnWindowMessage(UINT message, WPARAM wparam, LPARAM lparam) override {
    if (message != WM_PAINT) {
      return VWindow::OnWindowMessage(message, wparam, lparam);
    }
    const Vok::detail::PaintScope paint(GetSafeHwnd());
    const CRect rect = paint.rect();
    // The picture and the window share their coordinates, so the corner of the dirty rectangle is
    // also the place to copy from: (100, 10) for a hover.
    picture_.CopyTo(paint.dc(), rect, {rect.left, rect.top});
    return 0;
  }

 private:
  // As large as the window is asked to be, so that a dirty rectangle has its counterpart in the
  // picture.
  Vok::detail::Surface picture_{kLarge};
};

// The same grid made of system buttons, each a child window of its own, as the baseline for a full
// repaint.
class NativeWindow : public Vok::VWindow {
 public:
  NativeWindow() {
    Show(*this, kLarge);
    for (int i = 0; i < kManyButtons; ++i) {
      const CRect rect = ButtonRect(i, kLarge);
      CreateWindowW(L"Button", L"Button", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, rect.left,
                    rect.top, rect.Width(), rect.Height(), GetSafeHwnd(), nullptr, nullptr,
                    nullptr);
    }
    Repaint();
    RequirePaints(GetSafeHwnd(), PointOn(kManyButtons - 1, kLarge), [&] { Repaint(); });
  }
  ~NativeWindow() override { DestroyWindow(); }

  void Repaint() {
    // The buttons have update regions of their own, so RDW_ALLCHILDREN is needed to reach them.
    // RDW_UPDATENOW paints before the call returns, which keeps the work inside the measurement.
    RedrawWindow(GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  }
};

/// The same benchmark on a plain background and on a stretched image.
struct OnBothBackgrounds {
  // `run` is a plain function pointer, so the lambdas passed below must not capture anything. It
  // is copied into both benchmarks, which can then call it after this constructor has returned.
  OnBothBackgrounds(const std::string& name, double limit, Result (*run)(bool image))
      : plain(name, limit, [run] { return run(false); }),
        stretched(name + ", background image", limit, [run] { return run(true); }) {}

  Benchmark plain;
  Benchmark stretched;
};

// The large window has 40 times the buttons and 14 times the area, 840,000 pixels against 60,000,
// while the limit is only 2.
const OnBothBackgrounds kHoverBySize("Hover among 200 buttons, against 5", 2, [](bool image) {
  ButtonWindow many(kLarge, kManyButtons, image);
  ButtonWindow few(kSmall, kFewButtons, image);
  return Compare([&] { many.Hover(); }, [&] { few.Hover(); });
});

const OnBothBackgrounds kHoverOverhead("Hover among 200 buttons, against a bare copy", 2,
                                       [](bool image) {
                                         ButtonWindow buttons(kLarge, kManyButtons, image);
                                         BareWindow bare;
                                         return Compare([&] { buttons.Hover(); },
                                                        [&] { bare.Hover(); });
                                       });

const OnBothBackgrounds kRepaint("Repaint of 200 buttons, against native ones", 0.1,
                                 [](bool image) {
                                   ButtonWindow buttons(kLarge, kManyButtons, image);
                                   NativeWindow native;
                                   return Compare([&] { buttons.Repaint(); },
                                                  [&] { native.Repaint(); });
                                 });

}  // namespace
}  // namespace bench
