/*
 * Turns rounded boxes, discs, lines and glyph strings into lists of points and fills these through
 * the canvas's graphics object. Curves are short straight steps made by AppendArc. A glyph is
 * parsed each time it is drawn: Draw splits its strokes, StrokePoints gives their points in grid
 * units, and Draw scales them before passing them to Polygon or Line. A malformed glyph throws at
 * that point, after its earlier strokes have been painted.
 */
#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "skin/skin.h"

namespace gallery {
namespace {

using Gdiplus::PointF;
using Gdiplus::RectF;
using Points = std::vector<PointF>;

constexpr float kGlyphGrid = 24;

// Adds to the list instead of replacing it, so that several arcs can be chained into one outline.
// Angles run clockwise on the screen, because y grows downwards.
void AppendArc(Points& points, PointF center, float radius, float from, float to) {
  constexpr float kDegreesPerStep = 6;
  // A quarter circle gets 15 steps and thus 16 points. The minimum of one step keeps the division
  // below valid when both angles are equal or close.
  const int steps = std::max(1, static_cast<int>(std::abs(to - from) / kDegreesPerStep));
  for (int i = 0; i <= steps; ++i) {
    const float angle = (from + (to - from) * i / steps) * std::numbers::pi_v<float> / 180;
    points.emplace_back(center.X + radius * std::cos(angle), center.Y + radius * std::sin(angle));
  }
}

Points Arc(PointF center, float radius, float from = 0, float to = 360) {
  Points points;
  AppendArc(points, center, radius, from, to);
  return points;
}

/// A closed outline: the last point is the first again.
Points RoundedOutline(const RectF& rect, float radius) {
  // A radius that is too large shrinks to half the shorter side, giving round ends. A negative
  // one, as Box may pass for its inner edge, becomes a square corner.
  radius = std::max(0.0f, std::min({radius, rect.Width / 2, rect.Height / 2}));
  RectF centers = rect;
  centers.Inflate(-radius, -radius);
  Points points;
  // The corners go clockwise from the bottom right. The straight sides need no points of their
  // own: they join the end of one arc to the start of the next.
  AppendArc(points, {centers.GetRight(), centers.GetBottom()}, radius, 0, 90);
  AppendArc(points, {centers.X, centers.GetBottom()}, radius, 90, 180);
  AppendArc(points, {centers.X, centers.Y}, radius, 180, 270);
  AppendArc(points, {centers.GetRight(), centers.Y}, radius, 270, 360);
  // Line draws only between neighbouring points, so without this one the last side of a box glyph
  // would be missing. Box also relies on it when it joins two outlines.
  points.push_back(points.front());
  return points;
}

/// The points of one stroke of a glyph, on the glyph's grid.
Points StrokePoints(const std::string& kind, const std::vector<float>& n) {
  // A missing number makes at() throw std::out_of_range. Numbers beyond those needed are ignored.
  if (kind == "box") {
    return RoundedOutline({n.at(0), n.at(1), n.at(2), n.at(3)}, n.at(4));
  }
  if (kind == "ring" || kind == "dot") {
    return Arc({n.at(0), n.at(1)}, n.at(2));
  }
  if (kind == "arc") {
    return Arc({n.at(0), n.at(1)}, n.at(2), n.at(3), n.at(4));
  }
  if (kind != "line" && kind != "fill") {
    throw std::invalid_argument("a glyph has the unknown stroke '" + kind + "'");
  }
  Points points;
  for (size_t i = 0; i < n.size(); i += 2) {
    // An odd count of numbers throws here, since the last x has no y.
    points.emplace_back(n[i], n.at(i + 1));
  }
  return points;
}

}  // namespace

RectF Canvas::Bounds(float margin) const {
  return {margin, margin, size_.cx - 2 * margin, size_.cy - 2 * margin};
}

RectF Canvas::Centered(float side) const {
  return {(size_.cx - side) / 2, (size_.cy - side) / 2, side, side};
}

void Canvas::Box(RectF rect, float radius, Gdiplus::ARGB fill, Gdiplus::ARGB border,
                 float border_width) {
  // The border lies inside the rectangle and is painted over the fill. Both outlines go into one
  // polygon, and FillPolygon's alternate mode leaves the inner one empty. Since each outline is
  // closed, the edges that lead from one to the other and back coincide and enclose nothing.
  Points ring = RoundedOutline(rect, radius);
  Polygon(ring, fill);
  if (border != kClear) {
    rect.Inflate(-border_width, -border_width);
    // Reducing the radius by the border's width keeps the border even around the corners: radius 4
    // with width 1.5 gives an inner radius of 2.5.
    std::ranges::copy(RoundedOutline(rect, radius - border_width), std::back_inserter(ring));
    Polygon(ring, border);
  }
}

void Canvas::Box(const RectF& rect, float radius, const Gdiplus::Brush& brush) {
  const Points outline = RoundedOutline(rect, radius);
  graphics_.FillPolygon(&brush, outline.data(), static_cast<int>(outline.size()));
}

void Canvas::Disc(PointF center, float radius, Gdiplus::ARGB color) {
  Polygon(Arc(center, radius), color);
}

void Canvas::Polygon(std::span<const PointF> points, Gdiplus::ARGB color) {
  const Gdiplus::SolidBrush brush(color);
  graphics_.FillPolygon(&brush, points.data(), static_cast<int>(points.size()));
}

// One capsule per segment, filled together: Wine's pens have no round joins.
void Canvas::Line(std::span<const PointF> points, Gdiplus::ARGB color, float width) {
  // Neighbouring capsules overlap at their shared point. Winding mode keeps the overlap filled,
  // where alternate mode would cut holes into the joints.
  Gdiplus::GraphicsPath path(Gdiplus::FillModeWinding);
  for (size_t i = 1; i < points.size(); ++i) {
    const PointF step = points[i] - points[i - 1];
    const float heading = std::atan2(step.Y, step.X) * 180 / std::numbers::pi_v<float>;
    // Half a circle around the end of the segment, then half a circle around its start; the
    // polygon's edges between them form the long sides. For a segment to the right the heading is
    // 0 and the first cap runs from -90 to 90 degrees. Two equal points give a heading of 0 as
    // well, and so a round dot.
    Points capsule = Arc(points[i], width / 2, heading - 90, heading + 90);
    AppendArc(capsule, points[i - 1], width / 2, heading + 90, heading + 270);
    path.AddPolygon(capsule.data(), static_cast<int>(capsule.size()));
  }
  const Gdiplus::SolidBrush brush(color);
  graphics_.FillPath(&brush, &path);
}

void Canvas::Draw(Glyph glyph, const RectF& square, Gdiplus::ARGB color, float weight) {
  // Only the width sets the scale, so a rectangle that is not square neither stretches the glyph
  // nor centres it.
  const float scale = square.Width / kGlyphGrid;
  std::istringstream strokes(glyph.strokes);
  for (std::string stroke; std::getline(strokes, stroke, ';');) {
    std::istringstream words(stroke);
    std::string kind;
    words >> kind;
    // Reading stops at the first word that is not a number, and the rest of the stroke is dropped.
    // A stroke of blanks alone has an empty kind, which StrokePoints rejects, so a string must not
    // end in a semicolon and a space.
    Points points = StrokePoints(kind, {std::istream_iterator<float>(words), {}});
    for (PointF& point : points) {
      point = {square.X + point.X * scale, square.Y + point.Y * scale};
    }
    if (kind == "fill" || kind == "dot") {
      Polygon(points, color);
    } else {
      Line(points, color, weight * scale);
    }
  }
}

void Canvas::Text(const wchar_t* text, const RectF& rect, float size, Gdiplus::ARGB color,
                  Gdiplus::FontStyle style) {
  // The size is in pixels, so the text keeps its proportion to the shapes around it.
  const Gdiplus::Font font(Vok::Manager::GetFontName(), size, style, Gdiplus::UnitPixel);
  Gdiplus::StringFormat format(Gdiplus::StringFormatFlagsNoWrap);
  format.SetAlignment(Gdiplus::StringAlignmentCenter);
  format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
  const Gdiplus::SolidBrush brush(color);
  graphics_.DrawString(text, -1, &font, rect, &format, &brush);
}

}  // namespace gallery
