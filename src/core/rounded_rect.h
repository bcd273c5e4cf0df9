#pragma once

#include <vok/base.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace Vok {

/// The largest corner radius, either way, that goes to GDI+. GDI+ flattens an arc into lines before
/// it outlines it, and for radii from about 146,000 px that flattening never ends on x64: the stack
/// overflows and the process dies. On x86 it takes time in proportion to the radius, over a minute
/// at 10^8 px. The arcs of corners this large lie over a hundred thousand pixels out, so a box
/// smaller than that looks the same with its radii bounded here as without.
inline constexpr Gdiplus::REAL kMostCornerRadius = 131072;

inline Gdiplus::REAL BoundedCornerRadius(Gdiplus::REAL radius) {
  return std::clamp(radius, -kMostCornerRadius, kMostCornerRadius);
}

/// The radii of corners that grow with their box: half of each side over `divisor`, and the smaller
/// of the two for both where they differ by much, bounded by kMostCornerRadius. They are negative
/// for an inverted side.
inline std::pair<Gdiplus::REAL, Gdiplus::REAL> RadiiInProportion(Gdiplus::REAL width,
                                                                 Gdiplus::REAL height,
                                                                 Gdiplus::REAL divisor) {
  constexpr Gdiplus::REAL kMostRadiusDifference = 10;
  Gdiplus::REAL rx = divisor == 0 ? 0 : width / divisor / 2;
  Gdiplus::REAL ry = divisor == 0 ? 0 : height / divisor / 2;
  if (std::abs(rx - ry) > kMostRadiusDifference) {
    rx = ry = std::min(rx, ry);
  }
  return {BoundedCornerRadius(rx), BoundedCornerRadius(ry)};
}

/// A rectangle whose corners are quarters of an ellipse with the radii `rx` and `ry`.
class RoundedRect {
 public:
  using REAL = Gdiplus::REAL;

  RoundedRect(const Gdiplus::RectF& box, REAL rx, REAL ry) {
    const REAL left = box.X;
    const REAL top = box.Y;
    const REAL right = box.GetRight();
    const REAL bottom = box.GetBottom();
    const auto add_corner = [&](REAL x, REAL y, REAL start_angle) {
      if (rx > 0 && ry > 0) {
        path_.AddArc(x, y, 2 * rx, 2 * ry, start_angle, 90);
      }
    };
    path_.AddLine(left + rx, top, right - rx, top);
    add_corner(right - 2 * rx, top, 270);
    path_.AddLine(right, top + ry, right, bottom - ry);
    add_corner(right - 2 * rx, bottom - 2 * ry, 0);
    path_.AddLine(right - rx, bottom, left + rx, bottom);
    add_corner(left, bottom - 2 * ry, 90);
    path_.AddLine(left, bottom - ry, left, top + ry);
    add_corner(left, top, 180);
  }

  void Fill(Gdiplus::Graphics& graphics, Gdiplus::Color color) const {
    Fill(graphics, Gdiplus::SolidBrush(color));
  }

  void Fill(Gdiplus::Graphics& graphics, const Gdiplus::Brush& brush) const {
    graphics.FillPath(&brush, &path_);
  }

  void Outline(Gdiplus::Graphics& graphics, Gdiplus::Color color, REAL width) const {
    const Gdiplus::Pen pen(color, width);
    graphics.DrawPath(&pen, &path_);
  }

 private:
  Gdiplus::GraphicsPath path_;
};

}  // namespace Vok
