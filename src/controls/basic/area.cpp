#include <vok/basic/area.h>

#include "core/drawing.h"
#include "core/shapes.h"

namespace Vok {
namespace {

constexpr int kRadius = 10;

}  // namespace

CArea::CArea(VObject* parent, UINT id, CRect rect, int visible, int enabled)
    : VControl(parent, id, rect, visible, enabled, 1) {}

void CArea::SetTransparent(int, int, COLORREF color) {
  color_ = color;
  Repaint();
}

void CArea::DrawControl(HDC& dc, CRect) {
  constexpr BYTE kAlpha = 0xE6;
  PaintCached(dc, [&](Gdiplus::Graphics& g, CRect face) {
    g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
    FillRounded(g, face, kRadius, WithAlpha(Opaque(color_), kAlpha));
  });
}

CRoundArea::CRoundArea(VObject* parent, UINT id, CRect rect, int visible, int enabled)
    : VControl(parent, id, rect, visible, enabled, 1) {}

void CRoundArea::SetColor(Gdiplus::Color color) {
  color_ = color;
  Repaint();
}

void CRoundArea::SetRound(int round) {
  round_ = round;
  Repaint();
}

void CRoundArea::SetFrame(int framed, Gdiplus::Color color, int width) {
  framed_ = framed;
  frame_color_ = color;
  frame_width_ = width;
  Repaint();
}

void CRoundArea::DrawControl(HDC& dc, CRect) {
  PaintCached(dc, [&](Gdiplus::Graphics& g, CRect face) {
    g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
    const CRect frame = Inset(face, frame_width_);
    const auto pen_width = static_cast<float>(frame_width_);
    if (!round_) {
      Fill(g, face, color_);
      if (framed_) {
        Outline(g, frame, frame_color_, pen_width);
      }
    } else if (face.Width() < kRadius || face.Height() < kRadius) {
      Fill(g, face, color_);
    } else if (framed_) {
      DrawRounded(g, frame, kRadius, frame_color_, pen_width, color_);
    } else {
      FillRounded(g, face, kRadius, color_);
    }
  });
}

}  // namespace Vok
