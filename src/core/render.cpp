// VRender: bitmaps, fills, shapes and alignment.
#include <vok/render.h>

#include <algorithm>
#include <cmath>

#include "core/drawing.h"
#include "core/rounded_rect.h"
#include "platform/dib.h"

namespace Vok {
namespace {

using Gdiplus::Color;
using Gdiplus::Graphics;
using Gdiplus::REAL;

// Added by the GetOriginPoint overload that takes a rectangle; the overload that takes only sizes
// leaves it out.
constexpr int kOriginDrop = 2;

// `spare` is negative when the item is larger than its box, and the item then starts before the
// box. Halving truncates toward zero, so a centered spare of 5 gives 2 and one of -5 gives -2.
int AlignedOffset(int spare, bool centered, bool at_far_edge) {
  if (centered) {
    return spare / 2;
  }
  return at_far_edge ? spare : 0;
}

}  // namespace

HDC VRender::CreateCompatibleDC(HDC dc) {
  // The leading :: is essential: without it the name would find this very method, which would call
  // itself without end.
  return ::CreateCompatibleDC(dc);
}

HBITMAP VRender::CreateCompatibleBitmap(HDC dc, int width, int height) {
  return ::CreateCompatibleBitmap(dc, width, height);
}

HBITMAP VRender::CreateARGB32Bitmap(HDC dc, int width, int height, BYTE** bits) {
  // Starts as null so that the caller's pointer gets a defined value. `bits` itself may be null
  // when the caller doesn't want the pixels.
  void* pixels = nullptr;
  const HBITMAP bitmap = CreateDib32(dc, width, height, &pixels);
  if (bits) {
    *bits = static_cast<BYTE*>(pixels);
  }
  return bitmap;
}

int VRender::BitBlt(HDC target, int x, int y, int width, int height, HDC source, int source_x,
                    int source_y) {
  return BitBlt(target, x, y, width, height, source, source_x, source_y, SRCCOPY);
}

int VRender::BitBlt(HDC target, int x, int y, int width, int height, HDC source, int source_x,
                    int source_y, DWORD operation) {
  return ::BitBlt(target, x, y, width, height, source, source_x, source_y, operation);
}

// Turns pure black into the nearest blue and leaves the alpha alone: 0xFF000000 becomes
// 0xFF000001. The low 24 bits are zero when this happens, so the increment can't carry into the
// alpha.
void VRender::CheckAlphaColor(DWORD& color) {
  if ((color & 0xFFFFFF) == 0) {
    ++color;
  }
}

void VRender::FillSolidRect(HDC& dc, const RECT* rect, COLORREF color) {
  SetBkColor(dc, color);
  // With ETO_OPAQUE and no text, GDI just fills the rectangle with the background color. That
  // color stays selected in the DC afterwards.
  ExtTextOutW(dc, 0, 0, ETO_OPAQUE, rect, nullptr, 0, nullptr);
}

void VRender::FillSolidRect(HDC& dc, int x, int y, int width, int height, COLORREF color) {
  FillSolidRect(dc, CRect(x, y, x + width, y + height), color);
}

void VRender::DrawColor(HDC dc, const RECT& rect, DWORD argb) {
  const Color color(argb);
  if (color.GetAlpha() == 0) {
    return;
  }
  Graphics graphics(dc);
  Fill(graphics, rect, color);
}

void VRender::DrawRectangle(HDC&, const CRect&, int, int, int) {}

void VRender::DrawRectange(Graphics& graphics, REAL x, REAL y, REAL width, REAL height,
                           Color border, Color fill) {
  const Gdiplus::SolidBrush brush(fill);
  graphics.FillRectangle(&brush, x, y, width, height);
  const Gdiplus::Pen pen(border, 1);
  graphics.DrawRectangle(&pen, x + 1, y + 1, width - 1, height - 1);
}

void VRender::DrawRoundRectange(Graphics& graphics, REAL x, REAL y, REAL width, REAL height,
                                REAL radius, Color fill) {
  // RoundedRect takes its radii as they come, so they must be bounded before it builds the path.
  radius = BoundedCornerRadius(radius);
  RoundedRect({x, y, width, height}, radius, radius).Fill(graphics, fill);
}

void VRender::DrawRoundRectange(Graphics& graphics, REAL x, REAL y, REAL width, REAL height,
                                REAL radius, Color border, REAL pen_width, Color fill) {
  radius = BoundedCornerRadius(radius);
  const RoundedRect shape({x, y, width, height}, radius, radius);
  shape.Fill(graphics, fill);
  // GDI+ draws a pen of width 0 as a line one pixel wide, so "no border" has to skip the outline
  // altogether.
  if (pen_width != 0) {
    shape.Outline(graphics, border, pen_width);
  }
}

void VRender::DrawRoundRectange(Graphics& graphics, REAL x, REAL y, REAL width, REAL height,
                                REAL divisor, Color border, REAL pen_width, bool filled,
                                Color fill) {
  // A box of 100 x 60 with divisor 5 gets radii 10 and 6. One of 200 x 60 would get 20 and 6,
  // which differ by more than 10, so both become 6. A divisor of 0 gives square corners.
  const auto [rx, ry] = RadiiInProportion(width, height, divisor);
  const RoundedRect shape({x, y, width, height}, rx, ry);
  if (filled) {
    shape.Fill(graphics, fill);
  }
  shape.Outline(graphics, border, pen_width);
}

CPoint VRender::GetOriginPoint(int width, int height, int item_width, int item_height,
                               UINT horizontal, UINT vertical) {
  // The flags are compared whole, not bit by bit: DT_CENTER | DT_VCENTER passed as one argument
  // matches nothing and aligns to the left or top, as does any other value.
  return {AlignedOffset(width - item_width, horizontal == DT_CENTER, horizontal == DT_RIGHT),
          AlignedOffset(height - item_height, vertical == DT_VCENTER, vertical == DT_BOTTOM)};
}

CPoint VRender::GetOriginPoint(CRect rect, int item_width, int item_height, UINT horizontal,
                               UINT vertical) {
  return CPoint(rect.left, rect.top + kOriginDrop) +
         GetOriginPoint(rect.Width(), rect.Height(), item_width, item_height, horizontal, vertical);
}

}  // namespace Vok
