// Drawing one item of a picture of items, and knowing how far that drawing reaches.
#pragma once

#include <vok/detail/image_strip.h>

#include <span>

#include "core/drawing.h"
#include "core/text_style.h"

namespace Vok::detail {

/// Where an item draws. A painting ink draws on a Graphics; a measuring ink draws nothing and only
/// grows a rectangle that holds every pixel the same calls would touch. An item whose look is drawn
/// by one function, once with each kind of ink, therefore reaches exactly where it draws: its reach
/// cannot fall behind a change to its drawing.
///
/// Each call names its geometry once and draws just as the helper of the same name does. Bounds
/// are worked out from that geometry: every pixel that a shape covers in part, half a pen more for
/// outlines, the whole arc of a rounded corner even where it is wider than its box, and for a text
/// all of its lines, measured and placed as its alignment places them in a box of any size or
/// sign, since GDI+ does not cut them off at the box, and the black boxes of its glyphs where they
/// lean out of those lines. They are no wider than that, so that neighbours that do not touch each
/// other do not reach into each other either.
class Ink {
 public:
  using Color = Gdiplus::Color;

  /// Measures.
  Ink() = default;
  /// Paints on `g`.
  explicit Ink(Gdiplus::Graphics& g) : g_(&g) {}
  Ink(const Ink&) = delete;
  Ink& operator=(const Ink&) = delete;

  /// Holds every pixel that the calls so far touch.
  const CRect& reach() const { return reach_; }

  // Rectangles, in the ways of drawing.h and shapes.h.
  void Fill(const CRect& rect, Color color);
  void Fill(const CRect& rect, const Gdiplus::Brush& brush);
  void Outline(const CRect& rect, Color color, float width = 1);
  void Outline(const CRect& rect, const Gdiplus::Pen& pen);
  void Box(const CRect& rect, Color border, Color fill);
  void FillRounded(const CRect& rect, float radius, Color fill);
  void Rounded(const CRect& rect, float radius, Color border, float pen_width, Color fill);
  void RoundedInProportion(const CRect& rect, float divisor, Color border, float pen_width,
                           bool filled, Color fill);
  /// A RoundedRect with equal radii, filled with `brush`.
  void FillRoundedRect(const Gdiplus::RectF& box, float radius, const Gdiplus::Brush& brush);
  /// A RoundedRect with equal radii over `rect`, outlined and not filled.
  void OutlineRounded(const CRect& rect, float radius, Color color, float width);
  /// Graphics::FillRectangle and DrawRectangle, in floating point. A box of a negative width or
  /// height is taken as GDI+ takes it, whatever that draws.
  void FillRectangle(const Gdiplus::RectF& box, const Gdiplus::Brush& brush);
  void DrawRectangle(const Gdiplus::RectF& box, const Gdiplus::Pen& pen);

  // Other shapes.
  void FillPolygon(std::span<const Gdiplus::Point> corners, const Gdiplus::Brush& brush);
  void FillPolygon(std::span<const Gdiplus::PointF> corners, const Gdiplus::Brush& brush);
  void OutlinePolygon(std::span<const Gdiplus::Point> corners, const Gdiplus::Pen& pen);
  void Line(const Gdiplus::Pen& pen, Gdiplus::PointF from, Gdiplus::PointF to);
  void Line(const Gdiplus::Pen& pen, Gdiplus::Point from, Gdiplus::Point to);

  // Text and images.
  void Text(const TextStyle& style, const CString& text, const CRect& box);
  void Text(const TextStyle& style, const CString& text, const Gdiplus::RectF& box);
  void Frame(const detail::ImageStrip& strip, int frame, CPoint at);
  void StretchFrame(const detail::ImageStrip& strip, int frame, const CRect& target);
  void NineSlice(const detail::ImageStrip& strip, int frame, const CRect& target, int corner);
  void StretchWhole(const detail::ImageStrip& strip, const CRect& target);
  void StretchPart(const detail::ImageStrip& strip, const CRect& source, const CRect& target);
  void ImagePart(Gdiplus::Image* image, const CRect& source, const CRect& target);
  /// A text drawn with GDI, as VRender::DrawTextW draws it, on the device context beneath. Unless
  /// `format` has DT_NOPREFIX, an ampersand underlines the character after it.
  void GdiText(const CRect& box, const CString& text, COLORREF color, HFONT font, UINT format);

 private:
  void Touch(const CRect& bound) { reach_ |= bound; }

  Gdiplus::Graphics* g_ = nullptr;
  CRect reach_;
};

}  // namespace Vok::detail
