// For tests that work on bare native windows.
#pragma once

#include <vok/detail/surface.h>
#include <vok/manager.h>
#include <vok/window.h>

#include "support/files.h"

namespace Vok::test {

/// A window that goes with its object.
template <class Window = VWindow>
class Scoped : public Window {
 public:
  using Window::Window;
  ~Scoped() override { this->DestroyWindow(); }
};

/// A picture in the skin folder for a scope.
class SkinFile {
 public:
  explicit SkinFile(const CString& name) : path_(GetSkinPath() + name) {}
  SkinFile(const CString& name, CSize size, Gdiplus::ARGB color) : SkinFile(name) {
    WritePng(path_, size, [color](int, int) { return color; });
  }
  ~SkinFile() { DeleteFileW(path_); }
  SkinFile(const SkinFile&) = delete;
  SkinFile& operator=(const SkinFile&) = delete;

  const CString& path() const { return path_; }

 private:
  CString path_;
};

inline CRect ScreenRectOf(const VWindow& window) {
  CRect rect;
  window.GetWindowRect(&rect);
  return rect;
}

/// What the screen shows in the window's place. A layered window's own DC holds nothing.
inline detail::Surface Photograph(const VWindow& window) {
  detail::Surface photo(ScreenRectOf(window).Size());
  photo.CopyFrom(detail::WindowDC().get(), ScreenRectOf(window));
  return photo;
}

/// The smallest rectangle around the pixels that `matches` accepts.
template <class Predicate>
CRect BoundsWhere(const detail::Surface& photo, Predicate matches) {
  CRect bounds;
  const auto pixels = photo.Pixels();
  const auto [width, height] = static_cast<SIZE>(photo.size());
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (matches(pixels[(height - 1 - y) * width + x] & 0xFFFFFF)) {
        bounds |= CRect(x, y, x + 1, y + 1);
      }
    }
  }
  return bounds;
}

inline CRect BoundsOf(const detail::Surface& photo, Gdiplus::ARGB color) {
  return BoundsWhere(photo, [color](std::uint32_t rgb) { return rgb == (color & 0xFFFFFF); });
}

/// Takes the next posted `message` out of the queue; its `message` field is 0 when there is none.
inline MSG TakePosted(const VWindow& window, UINT message) {
  MSG posted{};
  PeekMessageW(&posted, window.GetSafeHwnd(), message, message, PM_REMOVE);
  return posted;
}

/// Delivers a posted WM_CLOSE, and returns whether that ended the window.
inline bool ClosesItself(const VWindow& window) {
  const MSG close = TakePosted(window, WM_CLOSE);
  DispatchMessageW(&close);
  return window.GetSafeHwnd() == nullptr;
}

}  // namespace Vok::test
