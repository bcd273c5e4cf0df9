// Drawings that several families of the skin share.
#pragma once

#include "skin/skin.h"

namespace gallery {

/// The kinds of advanced key, in the order of the frames of a strip of badges.
constexpr int kBadgeCount = 6;
void DrawBadge(Canvas& canvas, int kind, const Gdiplus::RectF& rect, float font_size);

void DrawLogo(Canvas& canvas, const Gdiplus::RectF& square);
/// The face of a text field or a combo box in a State.
void DrawField(Canvas& canvas, int state);

struct Daylight {
  Gdiplus::ARGB sky;
  Gdiplus::ARGB horizon;
  Gdiplus::ARGB sun;
  float sun_x;  ///< From 0 at the left to 1 at the right.
};
constexpr Daylight kDawn{0xFF27346B, 0xFFFFA36B, 0xFFFFE2A8, 0.42f};
/// Fills the canvas.
void DrawLandscape(Canvas& canvas, const Daylight& light);

}  // namespace gallery
