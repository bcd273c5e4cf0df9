#pragma once

#include <vok/back_mode.h>
#include <vok/detail/image_strip.h>
#include <vok/detail/surface.h>

#include <atomic>

namespace Vok::detail {

/// What a window shows under its controls, rendered once and kept until it changes.
class Background {
 public:
  void SetColors(COLORREF back, COLORREF border);
  void SetMode(enumBackMode mode, int frame_border);
  /// Returns whether there is an image now.
  bool SetImage(ImageStrip image);
  void Release();
  COLORREF back_color() const { return back_color_; }

  /// Brings the picture up to date for a client area of `size`. Returns whether it changed.
  bool Refresh(CSize size);
  /// Copies `rect` of the picture to the same place in `dc`.
  void CopyTo(HDC dc, const CRect& rect) const;
  void DrawImage(Gdiplus::Graphics& g, const CRect& client) const;

 private:
  void FillWithColors();

  std::atomic<COLORREF> back_color_ = 0xCDCDCD;
  COLORREF border_color_ = 0x120F0A;
  enumBackMode mode_ = BACK_MODE_NATURAL;
  int frame_border_ = 4;
  ImageStrip image_;
  Surface picture_;
};

}  // namespace Vok::detail
