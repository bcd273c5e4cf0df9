#include <vok/basic/show_mode.h>
#include <vok/render.h>

#include "core/drawing.h"

namespace Vok::detail {

bool Placement::SetMode(enumShowMode new_mode, int new_corner) {
  if (new_mode == mode && (mode != SHOW_MODE_FRAME || new_corner == corner)) {
    return false;
  }
  mode = new_mode;
  corner = new_corner;
  return true;
}

void Placement::SetMargins(const CRect& new_margins) {
  mode = SHOW_MODE_MARGINS;
  margins = new_margins;
}

void Placement::Draw(Gdiplus::Graphics& g, const ImageStrip& strip, CSize size, UINT horizontal,
                     UINT vertical) const {
  const CRect face({0, 0}, size);
  const CRect frame({0, 0}, strip.frame_size());
  switch (mode) {
    case SHOW_MODE_NATURAL:
      // Here, unlike with text, an unknown alignment centres.
      horizontal = horizontal == DT_LEFT || horizontal == DT_RIGHT ? horizontal : DT_CENTER;
      vertical = vertical == DT_TOP || vertical == DT_BOTTOM ? vertical : DT_VCENTER;
      strip.DrawFrame(g, 0,
                      VRender::GetOriginPoint(size.cx, size.cy, frame.Width(), frame.Height(),
                                              horizontal, vertical));
      break;
    case SHOW_MODE_TILE:
      if (!frame.IsRectEmpty()) {
        const Gdiplus::TextureBrush tiles(strip.image(), Gdiplus::WrapModeTile, ToRect(frame));
        g.FillRectangle(&tiles, ToRect(face));
      }
      break;
    case SHOW_MODE_STRETCH:
      strip.StretchFrame(g, 0, face);
      break;
    case SHOW_MODE_FRAME:
      strip.DrawNineSlice(g, 0, face, corner);
      break;
    case SHOW_MODE_MARGINS:
      VRender::DrawImageFrameMID(g, strip.image(), face, 0, 0, frame.Width(), frame.Height(),
                                 margins.left, margins.top, margins.right, margins.bottom);
      break;
    case SHOW_MODE_PART:
      strip.StretchPart(g, part, face);
      break;
  }
}

}  // namespace Vok::detail
