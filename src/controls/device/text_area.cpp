#include <vok/device/text_area.h>

#include "core/drawing.h"
#include "core/text_style.h"

namespace Vok {

CTextArea::CTextArea(VObject* parent, UINT id, CRect rect, LPCWSTR title, int visible, int enabled)
    : VControlFont(parent, id, rect, title, visible, enabled, 1) {}

void CTextArea::SetTransparent(int, int, COLORREF back_color) {
  back_color_ = back_color;
  Repaint();
}

void CTextArea::SetFrame(int framed, Gdiplus::Color color, int) {
  framed_ = framed;
  frame_color_ = color;
  Repaint();
}

void CTextArea::DrawControl(HDC& dc, CRect) {
  PaintCached(dc, [&](Gdiplus::Graphics& g, CRect face) {
    if (framed_) {
      Fill(g, face, frame_color_);
    }
    Fill(g, framed_ ? Inset(face, 1) : face, Opaque(back_color_));
    detail::TextStyle(*this).Centered().Draw(g, title_, face);
  });
}

}  // namespace Vok
