// What the pickers and lists of keys and functions share: laying tiles out, and their looks.
#pragma once

#include <vok/detail/item_list.h>
#include <vok/paint_manager.h>

#include "core/control_window.h"
#include "core/drawing.h"
#include "core/ink.h"
#include "platform/arithmetic.h"

namespace Vok::tile {

constexpr Gdiplus::ARGB kBar = 0xFF575757;

/// Places tiles from left to right, and starts a row when the next would begin beyond `last_x`.
class Flow {
 public:
  constexpr Flow(CPoint origin, CSize size, CSize gap, int last_x)
      : left_(origin.x), next_(origin), size_(size), gap_(gap), last_x_(last_x) {}

  constexpr CRect Place() {
    const CRect rect(next_.x, next_.y, Sum(next_.x, size_.cx), Sum(next_.y, size_.cy));
    next_.x = Sum(rect.right, gap_.cx);
    if (next_.x > last_x_) {
      BreakRow();
    }
    return rect;
  }
  constexpr void BreakRow() { next_ = {left_, RowBottom()}; }
  /// The end of the row that the next tile would go into, with the gap below it.
  constexpr int RowBottom() const { return Sum(Sum(next_.y, size_.cy), gap_.cy); }

 private:
  static constexpr int Sum(int a, int b) { return Saturate(std::int64_t{a} + b); }

  int left_;
  CPoint next_;
  CSize size_;
  CSize gap_;
  int last_x_;
};

/// Whether a tile is worth drawing. Its outline and its text may reach a little beyond it.
inline bool Shows(const CRect& rect, const CRect& face) {
  constexpr int kOverhang = 3;
  return Meet(rect, Inset(face, -kOverhang));
}

/// A triangle with legs of `size` in the top-right corner. Its legs keep their length on a tile
/// narrower or lower than they are, and stand out of it.
inline void DrawCornerMark(detail::Ink& ink, const Gdiplus::RectF& rect, float size,
                           Gdiplus::Color color) {
  const float right = rect.GetRight();
  const Gdiplus::PointF corners[] = {
      {right - size, rect.Y + 1}, {right, rect.Y + 1}, {right, rect.Y + size}};
  const Gdiplus::SolidBrush brush(color);
  ink.FillPolygon(corners, brush);
}

/// A rounded tile with a one-pixel outline.
inline void Draw(detail::Ink& ink, const CRect& rect, Gdiplus::Color border, Gdiplus::Color fill) {
  constexpr float kRadius = 6;
  ink.Rounded(rect, kRadius, border, 1, fill);
}

/// A tile together with its outline, which is drawn on its right and bottom edges.
constexpr CRect WithOutline(const CRect& rect) {
  return {rect.left - 1, rect.top - 1, rect.right + 2, rect.bottom + 2};
}

/// Selects the hovered item, without a repaint, and returns its picture for a drag.
template <class Item>
HBITMAP PickUpHovered(VControl& control, detail::ItemList<Item>& items) {
  constexpr int kMargin = 2;
  if (!control.IsEnabled() || !items.SelectHovered()) {
    return nullptr;
  }
  return DragPictureOf(control, Inset(items.Hovered()->rect, -kMargin));
}

}  // namespace Vok::tile
