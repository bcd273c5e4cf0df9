#include <vok/detail/surface.h>

#include <utility>

#include "platform/dib.h"

namespace Vok::detail {

Surface::Surface(Surface&& other) noexcept {
  *this = std::move(other);
}

Surface& Surface::operator=(Surface&& other) noexcept {
  // The DC goes first: a bitmap cannot be deleted while it is selected.
  dc_ = std::move(other.dc_);
  bitmap_ = std::move(other.bitmap_);
  pixels_ = std::exchange(other.pixels_, nullptr);
  size_ = std::exchange(other.size_, {});
  return *this;
}

bool Surface::Resize(CSize size) {
  if (dc_ && size == size_) {
    return true;
  }
  Reset();
  if (size.cx <= 0 || size.cy <= 0) {
    return false;
  }
  void* bits = nullptr;
  UniqueBitmap bitmap(CreateDib32(nullptr, size.cx, size.cy, &bits));
  UniqueDC dc(CreateCompatibleDC(nullptr));
  if (!bitmap || !dc) {
    return false;
  }
  SelectObject(dc.get(), bitmap.get());
  bitmap_ = std::move(bitmap);
  dc_ = std::move(dc);
  pixels_ = static_cast<std::uint32_t*>(bits);
  size_ = size;
  return true;
}

void Surface::Reset() {
  *this = Surface();
}

std::span<std::uint32_t> Surface::Pixels() const {
  GdiFlush();
  return {pixels_, static_cast<size_t>(size_.cx) * size_.cy};
}

void Surface::CopyFrom(HDC source, const CRect& from, CPoint to) const {
  if (dc_ && !from.IsRectEmpty()) {
    BitBlt(dc(), to.x, to.y, from.Width(), from.Height(), source, from.left, from.top, SRCCOPY);
  }
}

void Surface::CopyTo(HDC target, const CRect& to, CPoint from) const {
  if (dc_ && !to.IsRectEmpty()) {
    BitBlt(target, to.left, to.top, to.Width(), to.Height(), dc(), from.x, from.y, SRCCOPY);
  }
}

void Surface::PushTo(HWND window, const POINT* position) const {
  if (!dc_) {
    return;
  }
  const LONG style = GetWindowLongW(window, GWL_EXSTYLE);
  if (!(style & WS_EX_LAYERED)) {
    SetWindowLongW(window, GWL_EXSTYLE, style | WS_EX_LAYERED);
  }
  POINT target = position ? *position : POINT{};
  POINT origin{};
  SIZE size = size_;
  BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  UpdateLayeredWindow(window, nullptr, position ? &target : nullptr, &size, dc(), &origin, 0,
                      &blend, ULW_ALPHA);
}

UniqueBitmap Surface::TakeBitmap() {
  UniqueBitmap bitmap = std::move(bitmap_);
  Reset();
  return bitmap;
}

}  // namespace Vok::detail
