#include "core/ink.h"

#include <vok/detail/handles.h>
#include <vok/render.h>

#include <algorithm>
#include <cmath>
#include <cwctype>
#include <mutex>
#include <string_view>
#include <unordered_map>

#include "core/rounded_rect.h"
#include "core/shapes.h"

namespace Vok::detail {
namespace {

// A pixel is coloured where a shape covers any part of it. Whether GDI+ centres its pixels on whole
// coordinates or on halves, a pixel whose centre lies half a pixel or more outside a shape is one
// that the shape does not cover.
constexpr float kSmoothing = 0.5f;
// Far beyond any picture, and far from overflowing when a bound grows.
constexpr float kFarthest = 1 << 28;
// A miter joint of GDI+'s default limit sticks out this many half pen widths from its corner.
constexpr float kMiterLimit = 10;

int Floor(float value) {
  return static_cast<int>(std::floor(std::clamp(value, -kFarthest, kFarthest)));
}

int Ceil(float value) {
  return static_cast<int>(std::ceil(std::clamp(value, -kFarthest, kFarthest)));
}

CRect BoundOfSpan(float left, float top, float right, float bottom, float spread) {
  const float grow = std::max(spread, 0.0f) + kSmoothing;
  return {Floor(std::min(left, right) - grow), Floor(std::min(top, bottom) - grow),
          Ceil(std::max(left, right) + grow), Ceil(std::max(top, bottom) + grow)};
}

/// The bound of a box drawn with smoothed edges, in floating point.
CRect BoundOf(const Gdiplus::RectF& box, float spread = 0) {
  return BoundOfSpan(box.X, box.Y, box.X + box.Width, box.Y + box.Height, spread);
}

template <class Point>
CRect BoundOfPoints(std::span<const Point> points, float spread) {
  if (points.empty()) {
    return {};
  }
  float left = points[0].X, top = points[0].Y, right = left, bottom = top;
  for (const Point& point : points) {
    left = std::min<float>(left, point.X);
    right = std::max<float>(right, point.X);
    top = std::min<float>(top, point.Y);
    bottom = std::max<float>(bottom, point.Y);
  }
  return BoundOfSpan(left, top, right, bottom, spread);
}

float HalfWidth(const Gdiplus::Pen& pen) {
  return pen.GetWidth() / 2;
}

/// Where a RoundedRect runs. Its lines start a radius in from each corner, so a negative radius
/// runs them past the box; its arcs, drawn only where both radii are positive, span two radii, and
/// stick out of a box that is narrower than that.
Gdiplus::RectF RoundedBox(const Gdiplus::RectF& box, float rx, float ry) {
  const bool arcs = rx > 0 && ry > 0;
  // The least and the most that the outline reaches along one axis.
  const auto reach = [arcs](float start, float end, float radius) {
    const float points[] = {start,
                            end,
                            start + radius,
                            end - radius,
                            arcs ? start + 2 * radius : start,
                            arcs ? end - 2 * radius : start};
    return std::ranges::minmax(points);
  };
  const auto [left, right] = reach(box.X, box.GetRight(), rx);
  const auto [top, bottom] = reach(box.Y, box.GetBottom(), ry);
  return {left, top, right - left, bottom - top};
}

/// How far past the points of a RoundedRect an outline with a pen of `width` may draw. Where each
/// corner is an arc that fits its box, or where none is and the box is upright, the lines meet at
/// right angles or smoothly; elsewhere they meet at any angle, and a mitred joint sticks out.
float RoundedSpread(const Gdiplus::RectF& box, float rx, float ry, float width) {
  const bool fitting_arcs = rx > 0 && ry > 0 && 2 * rx <= box.Width && 2 * ry <= box.Height;
  const bool square = rx == 0 && ry == 0 && box.Width > 0 && box.Height > 0;
  return width / 2 * (fitting_arcs || square ? 1 : kMiterLimit);
}

// GDI+ keeps this much of an em clear at each end of a line, inside the width it measures.
constexpr float kPaddingPerEm = 1.0f / 6;
// A position rounded to a pixel lies no further than this from where it was.
constexpr float kHalfPixel = 0.5f;

/// How far the glyphs of a text reach out of the cells that line them up, in whole pixels: to the
/// left of their pen positions, to the right of their advances, above the font's ascent and below
/// its descent.
struct Overhang {
  int left = 0;
  int right = 0;
  int above = 0;
  int below = 0;
};

/// A text as GDI+ lays it out in a box of some width.
struct TextLayout {
  /// All of its lines.
  Gdiplus::SizeF size;
  Overhang overhang;
};

/// How far the glyphs of `text` lean out, from their black boxes in the GDI font that `font`
/// describes: GDI+ draws no glyph beyond its black box. Any glyph may end a line where a text wraps
/// or is cut, so the text leans out as far as the glyph that leans out most.
Overhang GlyphOverhang(const Gdiplus::Font& font, const Gdiplus::Graphics& g, const CString& text) {
  LOGFONTW description{};
  if (font.GetLogFontW(&g, &description) != Gdiplus::Ok) {
    return {};
  }
  const detail::UniqueDC dc(CreateCompatibleDC(nullptr));
  const detail::UniqueFont gdi_font(CreateFontIndirectW(&description));
  if (!dc || !gdi_font) {
    return {};
  }
  const detail::Selection selection(dc.get(), gdi_font.get());
  TEXTMETRICW metrics{};
  if (!GetTextMetricsW(dc.get(), &metrics)) {
    return {};
  }
  constexpr MAT2 kUntransformed = {{0, 1}, {0, 0}, {0, 0}, {0, 1}};
  constexpr wchar_t kFirstSurrogate = 0xD800, kPastSurrogates = 0xE000;
  Overhang overhang;
  for (const wchar_t character : text.View()) {
    // A blank inks nothing, and has a black box only as a placeholder. Half a surrogate pair names
    // no glyph.
    if (std::iswspace(character) || std::iswcntrl(character) ||
        (character >= kFirstSurrogate && character < kPastSurrogates)) {
      continue;
    }
    GLYPHMETRICS glyph{};
    if (GetGlyphOutlineW(dc.get(), character, GGO_METRICS, &glyph, 0, nullptr, &kUntransformed) ==
        GDI_ERROR) {
      continue;
    }
    const int x = glyph.gmptGlyphOrigin.x, y = glyph.gmptGlyphOrigin.y;
    const int width = static_cast<int>(glyph.gmBlackBoxX);
    const int height = static_cast<int>(glyph.gmBlackBoxY);
    overhang.left = std::max(overhang.left, -x);
    overhang.right = std::max(overhang.right, x + width - glyph.gmCellIncX);
    overhang.above = std::max(overhang.above, y - static_cast<int>(metrics.tmAscent));
    overhang.below = std::max(overhang.below, height - y - static_cast<int>(metrics.tmDescent));
  }
  return overhang;
}

/// A text laid out as GDI+ lays it out in a box of that width, measured once for each style, text
/// and width.
TextLayout LaidOut(const TextStyle& style, const CString& text, float width) {
  static std::mutex mutex;  // Windows on other threads paint too.
  static std::unordered_map<std::uint64_t, TextLayout> measured;
  constexpr size_t kMostKept = 4096;
  detail::Digest key(text);
  style.Describe(key);
  key.Add(width);
  const std::lock_guard lock(mutex);
  if (const auto found = measured.find(key.value()); found != measured.end()) {
    return found->second;
  }
  const detail::UniqueDC dc(CreateCompatibleDC(nullptr));
  Gdiplus::Graphics g(dc.get());
  g.SetTextRenderingHint(style.hint());
  Gdiplus::RectF bounds;
  g.MeasureString(text, text.GetLength(), &style.font(), {0, 0, width, 0}, &style.format(),
                  &bounds);
  if (measured.size() >= kMostKept) {
    measured.clear();
  }
  const TextLayout layout{{bounds.Width, bounds.Height}, GlyphOverhang(style.font(), g, text)};
  measured.emplace(key.value(), layout);
  return layout;
}

/// Where a block of `length` lies along one axis of a box that starts at `start` and is `extent`
/// long, as GDI+ aligns it: the box itself holds nothing of the text. A negative extent runs back
/// from `start`.
std::pair<float, float> Aligned(float start, float extent, float length, UINT alignment,
                                UINT centre, UINT far_edge) {
  if (alignment == centre) {
    const float middle = start + extent / 2;
    return {middle - length / 2, middle + length / 2};
  }
  if (alignment == far_edge) {
    return {start + extent - length, start + extent};
  }
  return {start, start + length};
}

/// Where a text drawn in `box` may touch.
CRect TextBound(const TextStyle& style, const CString& text, const Gdiplus::RectF& box) {
  if (text.IsEmpty()) {
    return {};
  }
  // GDI+ does not cut the lines that do not fit off at the box, so the text reaches as far as all
  // of its lines, placed as its alignment places them. In a box without width it does not wrap,
  // and it does not narrow that box by the padding at both ends as it narrows a wider one: it
  // only moves the text on by the padding at the start. Heights of any sign it takes as they are.
  const TextLayout layout = LaidOut(style, text, std::max(box.Width, 0.0f));
  const float padding = style.font().GetSize() * kPaddingPerEm;
  const float width = box.Width > 0 ? box.Width : box.Width + 2 * padding;
  const auto [left, right] =
      Aligned(box.X, width, layout.size.Width, style.horizontal(), DT_CENTER, DT_RIGHT);
  const auto [top, bottom] =
      Aligned(box.Y, box.Height, layout.size.Height, style.vertical(), DT_VCENTER, DT_BOTTOM);
  CRect bound = BoundOfSpan(left, top, right, bottom, 0);
  if (layout.size.Width > 0) {
    // The lines are as high as the font's cells, and their glyphs begin and end a padding in from
    // their ends. Each glyph is drawn whole, at its pen position rounded to a pixel, so where it
    // leans out further than that, its black box reaches beyond the line.
    const Overhang& out = layout.overhang;
    bound |= CRect(Ceil(left + padding - kHalfPixel) - out.left, Ceil(top - kHalfPixel) - out.above,
                   Floor(right - padding + kHalfPixel) + out.right,
                   Floor(bottom + kHalfPixel) + out.below);
  }
  return bound;
}

/// Whether GDI underlines a character of `text`: one that follows an ampersand. Two ampersands
/// stand for one.
bool MarksUnderline(const CString& text) {
  const std::wstring_view view = text.View();
  for (size_t i = 0; i + 1 < view.size(); ++i) {
    if (view[i] == L'&') {
      if (view[i + 1] != L'&') {
        return true;
      }
      ++i;
    }
  }
  return false;
}

/// Where a text drawn with GDI in `box` may touch.
CRect GdiTextBound(const CRect& box, const CString& text, UINT format) {
  if (text.IsEmpty()) {
    return {};
  }
  // GDI cuts the text off at its box, unless it is told not to; then nothing smaller than the
  // picture holds it.
  constexpr int kFar = 1 << 28;
  if (format & DT_NOCLIP) {
    return {-kFar, -kFar, kFar, kFar};
  }
  // It takes an inverted box as the one between the same edges. The line under a marked character
  // it cuts off only beyond the box's right and bottom edges, so it may cover a row and a column
  // of pixels past them.
  CRect bound(std::min(box.left, box.right), std::min(box.top, box.bottom),
              std::max(box.left, box.right), std::max(box.top, box.bottom));
  if (!(format & DT_NOPREFIX) && MarksUnderline(text)) {
    bound.right += 1;
    bound.bottom += 1;
  }
  return bound;
}

}  // namespace

void Ink::Fill(const CRect& rect, Color color) {
  Touch(BoundOf(ToRectF(rect)));
  if (g_) {
    Vok::Fill(*g_, rect, color);
  }
}

void Ink::Fill(const CRect& rect, const Gdiplus::Brush& brush) {
  Touch(BoundOf(ToRectF(rect)));
  if (g_) {
    g_->FillRectangle(&brush, ToRect(rect));
  }
}

void Ink::FillRectangle(const Gdiplus::RectF& box, const Gdiplus::Brush& brush) {
  Touch(BoundOf(box));
  if (g_) {
    g_->FillRectangle(&brush, box);
  }
}

void Ink::Outline(const CRect& rect, Color color, float width) {
  Touch(BoundOf(ToRectF(rect), width / 2));
  if (g_) {
    Vok::Outline(*g_, rect, color, width);
  }
}

void Ink::Outline(const CRect& rect, const Gdiplus::Pen& pen) {
  Touch(BoundOf(ToRectF(rect), HalfWidth(pen)));
  if (g_) {
    g_->DrawRectangle(&pen, ToRect(rect));
  }
}

void Ink::DrawRectangle(const Gdiplus::RectF& box, const Gdiplus::Pen& pen) {
  Touch(BoundOf(box, HalfWidth(pen)));
  if (g_) {
    g_->DrawRectangle(&pen, box);
  }
}

void Ink::Box(const CRect& rect, Color border, Color fill) {
  Touch(BoundOf(ToRectF(rect), 0.5f));
  if (g_) {
    DrawBox(*g_, rect, border, fill);
  }
}

void Ink::FillRounded(const CRect& rect, float radius, Color fill) {
  Touch(BoundOf(RoundedBox(ToRectF(rect), radius, radius)));
  if (g_) {
    Vok::FillRounded(*g_, rect, radius, fill);
  }
}

void Ink::Rounded(const CRect& rect, float radius, Color border, float pen_width, Color fill) {
  const Gdiplus::RectF box = ToRectF(rect);
  Touch(BoundOf(RoundedBox(box, radius, radius), RoundedSpread(box, radius, radius, pen_width)));
  if (g_) {
    DrawRounded(*g_, rect, radius, border, pen_width, fill);
  }
}

void Ink::RoundedInProportion(const CRect& rect, float divisor, Color border, float pen_width,
                              bool filled, Color fill) {
  const Gdiplus::RectF box = ToRectF(rect);
  const auto [rx, ry] = RadiiInProportion(box.Width, box.Height, divisor);
  Touch(BoundOf(RoundedBox(box, rx, ry), RoundedSpread(box, rx, ry, pen_width)));
  if (g_) {
    DrawRoundedInProportion(*g_, rect, divisor, border, pen_width, filled, fill);
  }
}

void Ink::FillRoundedRect(const Gdiplus::RectF& box, float radius, const Gdiplus::Brush& brush) {
  Touch(BoundOf(RoundedBox(box, radius, radius)));
  if (g_) {
    RoundedRect(box, radius, radius).Fill(*g_, brush);
  }
}

void Ink::OutlineRounded(const CRect& rect, float radius, Color color, float width) {
  const Gdiplus::RectF box = ToRectF(rect);
  Touch(BoundOf(RoundedBox(box, radius, radius), RoundedSpread(box, radius, radius, width)));
  if (g_) {
    RoundedRect(box, radius, radius).Outline(*g_, color, width);
  }
}

void Ink::FillPolygon(std::span<const Gdiplus::Point> corners, const Gdiplus::Brush& brush) {
  Touch(BoundOfPoints(corners, 0));
  if (g_) {
    g_->FillPolygon(&brush, corners.data(), static_cast<int>(corners.size()));
  }
}

void Ink::FillPolygon(std::span<const Gdiplus::PointF> corners, const Gdiplus::Brush& brush) {
  Touch(BoundOfPoints(corners, 0));
  if (g_) {
    g_->FillPolygon(&brush, corners.data(), static_cast<int>(corners.size()));
  }
}

void Ink::OutlinePolygon(std::span<const Gdiplus::Point> corners, const Gdiplus::Pen& pen) {
  Touch(BoundOfPoints(corners, HalfWidth(pen) * kMiterLimit));
  if (g_) {
    g_->DrawPolygon(&pen, corners.data(), static_cast<int>(corners.size()));
  }
}

void Ink::Line(const Gdiplus::Pen& pen, Gdiplus::PointF from, Gdiplus::PointF to) {
  const Gdiplus::PointF ends[] = {from, to};
  Touch(BoundOfPoints(std::span<const Gdiplus::PointF>(ends), HalfWidth(pen)));
  if (g_) {
    g_->DrawLine(&pen, from, to);
  }
}

void Ink::Line(const Gdiplus::Pen& pen, Gdiplus::Point from, Gdiplus::Point to) {
  const Gdiplus::Point ends[] = {from, to};
  Touch(BoundOfPoints(std::span<const Gdiplus::Point>(ends), HalfWidth(pen)));
  if (g_) {
    g_->DrawLine(&pen, from, to);
  }
}

void Ink::Text(const TextStyle& style, const CString& text, const CRect& box) {
  Text(style, text, ToRectF(box));
}

void Ink::Text(const TextStyle& style, const CString& text, const Gdiplus::RectF& box) {
  Touch(TextBound(style, text, box));
  if (g_) {
    style.Draw(*g_, text, box);
  }
}

void Ink::Frame(const detail::ImageStrip& strip, int frame, CPoint at) {
  StretchFrame(strip, frame, CRect(at, strip.frame_size()));
}

void Ink::StretchFrame(const detail::ImageStrip& strip, int frame, const CRect& target) {
  if (strip) {
    Touch(BoundOf(ToRectF(target)));
    if (g_) {
      strip.StretchFrame(*g_, frame, target);
    }
  }
}

void Ink::NineSlice(const detail::ImageStrip& strip, int frame, const CRect& target, int corner) {
  if (!strip) {
    return;
  }
  // The corners keep their size, and stand out of a target smaller than two of them.
  const int reach = std::max(corner, 0);
  const CRect pieces(
      std::min(target.left, target.right - reach), std::min(target.top, target.bottom - reach),
      std::max(target.right, target.left + reach), std::max(target.bottom, target.top + reach));
  Touch(BoundOf(ToRectF(pieces)));
  if (g_) {
    strip.DrawNineSlice(*g_, frame, target, corner);
  }
}

void Ink::StretchWhole(const detail::ImageStrip& strip, const CRect& target) {
  if (strip) {
    Touch(BoundOf(ToRectF(target)));
    if (g_) {
      strip.StretchWhole(*g_, target);
    }
  }
}

void Ink::StretchPart(const detail::ImageStrip& strip, const CRect& source, const CRect& target) {
  // The same test as the strip's own, so that what draws nothing reaches nowhere.
  if (strip && Meet(source, {0, 0, strip.width(), strip.height()}) && !target.IsRectEmpty()) {
    Touch(BoundOf(ToRectF(target)));
    if (g_) {
      strip.StretchPart(*g_, source, target);
    }
  }
}

void Ink::ImagePart(Gdiplus::Image* image, const CRect& source, const CRect& target) {
  if (image) {
    Touch(BoundOf(ToRectF(target)));
    if (g_) {
      DrawImagePart(*g_, image, source, target);
    }
  }
}

void Ink::GdiText(const CRect& box, const CString& text, COLORREF color, HFONT font, UINT format) {
  Touch(GdiTextBound(box, text, format));
  if (g_) {
    // What GDI+ has drawn so far must be down before GDI draws over it.
    g_->Flush(Gdiplus::FlushIntentionSync);
    const HDC dc = g_->GetHDC();
    CRect place = box;
    VRender::DrawTextW(dc, place, text, color, font, format);
    g_->ReleaseHDC(dc);
  }
}

}  // namespace Vok::detail
