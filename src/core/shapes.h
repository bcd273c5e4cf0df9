// VRender's boxes, for a CRect.
#pragma once

#include <vok/render.h>

#include "core/drawing.h"

namespace Vok {

/// The border lies a pixel inside the left and top edges, and on the right and bottom ones.
inline void DrawBox(Gdiplus::Graphics& g, const CRect& rect, Gdiplus::Color border,
                    Gdiplus::Color fill) {
  const Gdiplus::RectF box = ToRectF(rect);
  VRender::DrawRectange(g, box.X, box.Y, box.Width, box.Height, border, fill);
}

inline void FillRounded(Gdiplus::Graphics& g, const CRect& rect, float radius,
                        Gdiplus::Color fill) {
  const Gdiplus::RectF box = ToRectF(rect);
  VRender::DrawRoundRectange(g, box.X, box.Y, box.Width, box.Height, radius, fill);
}

inline void DrawRounded(Gdiplus::Graphics& g, const CRect& rect, float radius,
                        Gdiplus::Color border, float pen_width, Gdiplus::Color fill) {
  const Gdiplus::RectF box = ToRectF(rect);
  VRender::DrawRoundRectange(g, box.X, box.Y, box.Width, box.Height, radius, border, pen_width,
                             fill);
}

/// With corners that grow with the box: half of each side, divided by `divisor`.
inline void DrawRoundedInProportion(Gdiplus::Graphics& g, const CRect& rect, float divisor,
                                    Gdiplus::Color border, float pen_width, bool filled,
                                    Gdiplus::Color fill) {
  const Gdiplus::RectF box = ToRectF(rect);
  VRender::DrawRoundRectange(g, box.X, box.Y, box.Width, box.Height, divisor, border, pen_width,
                             filled, fill);
}

}  // namespace Vok
