#pragma once

#include <vok/detail/image_strip.h>

namespace Vok {

/// How a picture control places the first frame of its image. Other values draw nothing.
enum enumShowMode : int {
  SHOW_MODE_NATURAL = 0,  ///< At its own size, where the control's alignment says.
  SHOW_MODE_TILE = 1,
  SHOW_MODE_STRETCH = 2,
  SHOW_MODE_FRAME = 3,    ///< Stretched, keeping corners of one size.
  SHOW_MODE_MARGINS = 4,  ///< Stretched, keeping four margins.
  SHOW_MODE_PART = 5,     ///< A part of the image, stretched. For VPicture only.
};

namespace detail {

/// A show mode and its measures.
struct VOK_API Placement {
  /// Returns whether the picture changes.
  bool SetMode(enumShowMode new_mode, int new_corner);
  void SetMargins(const CRect& new_margins);
  void Draw(Gdiplus::Graphics& g, const ImageStrip& strip, CSize size, UINT horizontal,
            UINT vertical) const;

  enumShowMode mode = SHOW_MODE_NATURAL;
  int corner = 4;
  CRect margins;
  CRect part;
};

}  // namespace detail
}  // namespace Vok
