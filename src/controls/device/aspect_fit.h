#pragma once

#include "platform/arithmetic.h"

#include <vok/geometry.h>

namespace Vok {

/// Centres `picture` in `box`, scaled down in proportion if it does not fit. The result is empty
/// for an empty picture or box.
constexpr CRect AspectFit(CSize picture, const CRect& box) {
  const CSize room(Saturate(std::int64_t{box.right} - box.left),
                   Saturate(std::int64_t{box.bottom} - box.top));
  if (box.IsRectEmpty()) {
    return {box.TopLeft(), CSize()};
  }
  CSize size = picture;
  if (picture.cx <= 0 || picture.cy <= 0) {
    size = CSize();
  } else if (picture.cx > room.cx || picture.cy > room.cy) {
    const bool wider = std::int64_t{picture.cx} * room.cy > std::int64_t{room.cx} * picture.cy;
    size = wider ? CSize(room.cx, Scale(room.cx, picture.cy, picture.cx))
                 : CSize(Scale(room.cy, picture.cx, picture.cy), room.cy);
  }
  return {box.TopLeft() + CSize((room.cx - size.cx) / 2, (room.cy - size.cy) / 2), size};
}

}  // namespace Vok
