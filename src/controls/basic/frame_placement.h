// Where a frame goes that is drawn at its own size.
#pragma once

#include <vok/detail/image_strip.h>

namespace Vok {

/// At the left edge of `cell`, half way down.
inline CPoint AtLeftMiddle(const detail::ImageStrip& strip, const CRect& cell) {
  return {cell.left, cell.top + (cell.Height() - strip.height()) / 2};
}

inline CPoint AtCenter(const detail::ImageStrip& strip, const CRect& cell) {
  return {cell.left + (cell.Width() - strip.frame_width()) / 2, AtLeftMiddle(strip, cell).y};
}

}  // namespace Vok
