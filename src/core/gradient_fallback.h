// What gradients are drawn with on a system whose msimg32 lacks an entry point.
#pragma once

#include <vok/geometry.h>

namespace Vok {

/// In place of GradientFill: as many solid bands as the largest power of two in `steps`, from 2 to
/// 64. The last band has exactly the colour `to`.
void FillBands(HDC dc, const CRect& rect, Gdiplus::Color from, Gdiplus::Color to, bool vertical,
               int steps);

/// In place of AlphaBlend. Leaves the alpha of the target's pixels at 0.
BOOL WINAPI BlendInSoftware(HDC target, int x, int y, int width, int height, HDC source,
                            int source_x, int source_y, int source_width, int source_height,
                            BLENDFUNCTION blend);

}  // namespace Vok
