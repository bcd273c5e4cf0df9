// Placing things, and small conversions between the GDI and GDI+ ways of saying the same.
#pragma once

#include <vok/base.h>
#include <vok/geometry.h>

#include <algorithm>

namespace Vok {

constexpr CRect RectAt(int x, int y, int width, int height) {
  return {x, y, x + width, y + height};
}

constexpr CRect Inset(const CRect& rect, int by) {
  return {rect.left + by, rect.top + by, rect.right - by, rect.bottom - by};
}

constexpr CRect Moved(const CRect& rect, int dx, int dy) {
  return {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

/// The corner of something of `size` at the left edge of `cell`, half way down.
constexpr CPoint AtLeftMiddle(CSize size, const CRect& cell) {
  return {cell.left, cell.top + (cell.Height() - size.cy) / 2};
}

constexpr CPoint AtCenter(CSize size, const CRect& cell) {
  return {cell.left + (cell.Width() - size.cx) / 2, AtLeftMiddle(size, cell).y};
}

/// Whether the points are more than `distance` apart along either axis.
constexpr bool FartherThan(int distance, CPoint a, CPoint b) {
  return std::max({a.x - b.x, b.x - a.x, a.y - b.y, b.y - a.y}) > distance;
}

/// Whether two rectangles share a pixel.
inline bool Meet(const CRect& a, const CRect& b) {
  return !(a & b).IsRectEmpty();
}

inline Gdiplus::Rect ToRect(const CRect& rect) {
  return {rect.left, rect.top, rect.Width(), rect.Height()};
}

inline Gdiplus::RectF ToRectF(const CRect& rect) {
  return {static_cast<float>(rect.left), static_cast<float>(rect.top),
          static_cast<float>(rect.Width()), static_cast<float>(rect.Height())};
}

inline Gdiplus::Color Opaque(COLORREF color) {
  return {255, GetRValue(color), GetGValue(color), GetBValue(color)};
}

inline Gdiplus::Color WithAlpha(Gdiplus::Color color, int alpha) {
  return {static_cast<BYTE>(alpha), color.GetR(), color.GetG(), color.GetB()};
}

inline COLORREF ToColorRef(Gdiplus::Color color) {
  return RGB(color.GetR(), color.GetG(), color.GetB());
}

inline void Fill(Gdiplus::Graphics& g, const CRect& rect, Gdiplus::Color color) {
  const Gdiplus::SolidBrush brush(color);
  g.FillRectangle(&brush, ToRect(rect));
}

/// Draws GDI+'s rectangle, whose right and bottom lines lie on `rect.right` and `rect.bottom`.
inline void Outline(Gdiplus::Graphics& g, const CRect& rect, Gdiplus::Color color,
                    float width = 1) {
  const Gdiplus::Pen pen(color, width);
  g.DrawRectangle(&pen, ToRect(rect));
}

/// Draws the `source` pixels of an image over `target`.
inline void DrawImagePart(Gdiplus::Graphics& g, Gdiplus::Image* image, const CRect& source,
                          const CRect& target) {
  Gdiplus::RectF from = ToRectF(source);
  Gdiplus::RectF to = ToRectF(target);
  const Gdiplus::GraphicsState state = g.Save();
  // Wine skips an edge column or row of a stretched image when rounding maps it to just outside the
  // source. Drawing a little more at the same scale, and clipping that off, leaves no such seam.
  if (source.Size() != target.Size() && !source.IsRectEmpty() && !target.IsRectEmpty()) {
    constexpr float kMargin = 1.0f / 16;
    const float dx = to.Width == from.Width ? 0 : kMargin;
    const float dy = to.Height == from.Height ? 0 : kMargin;
    g.IntersectClip(ToRect(target));
    to.Inflate(dx * to.Width / from.Width, dy * to.Height / from.Height);
    from.Inflate(dx, dy);
  }
  g.DrawImage(image, to, from.X, from.Y, from.Width, from.Height, Gdiplus::UnitPixel);
  g.Restore(state);
}

}  // namespace Vok
