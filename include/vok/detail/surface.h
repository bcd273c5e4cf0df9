#pragma once

#include <vok/detail/handles.h>
#include <vok/geometry.h>

#include <cstdint>
#include <span>

namespace Vok::detail {

/// A 32-bit bitmap selected into a memory DC of its own: something to draw on and copy from.
class VOK_API Surface {
 public:
  Surface() = default;
  explicit Surface(CSize size) { Resize(size); }
  /// Moving leaves `other` empty.
  Surface(Surface&& other) noexcept;
  Surface& operator=(Surface&& other) noexcept;

  /// Keeps the pixels when the size is unchanged, else starts from transparent black. Returns
  /// false, and holds nothing, for an empty size or one that the system cannot provide.
  bool Resize(CSize size);
  void Reset();

  explicit operator bool() const { return dc_ != nullptr; }
  HDC dc() const { return dc_.get(); }
  CSize size() const { return size_; }
  CRect bounds() const { return {0, 0, size_.cx, size_.cy}; }

  /// The pixels as 0xAARRGGBB, bottom row first, with all pending GDI drawing in them.
  std::span<std::uint32_t> Pixels() const;

  /// Copies the rectangle `from` of `source` to the point `to` of the surface.
  void CopyFrom(HDC source, const CRect& from, CPoint to = {}) const;
  /// Fills the rectangle `to` of `target` with the pixels that start at `from`.
  void CopyTo(HDC target, const CRect& to, CPoint from = {}) const;
  /// Makes `window` layered and shows the surface in it with per-pixel alpha, moving the window
  /// to `position` if there is one.
  void PushTo(HWND window, const POINT* position = nullptr) const;

  /// Gives up the bitmap and leaves the surface empty.
  UniqueBitmap TakeBitmap();

 private:
  UniqueBitmap bitmap_;
  UniqueDC dc_;  // Declared after the bitmap, so it lets go of the bitmap before that is deleted.
  std::uint32_t* pixels_ = nullptr;
  CSize size_;
};

}  // namespace Vok::detail
