// Sizes, points and rectangles in pixels. Each is its Win32 structure with arithmetic added.
#pragma once

#include <vok/base.h>

#include <algorithm>

namespace Vok {

// Adds no data members and no virtual functions, so the object is laid out exactly as a SIZE and
// can stand wherever one is expected. Keep it that way when adding to it.
class CSize : public SIZE {
 public:
  constexpr CSize() : SIZE{} {}
  constexpr CSize(int width, int height) : SIZE{width, height} {}
  constexpr CSize(const SIZE& size) : SIZE(size) {}
  // Explicit, so that a point becomes a size only where the caller writes the conversion out.
  constexpr explicit CSize(const POINT& point) : SIZE{point.x, point.y} {}

  constexpr void SetSize(int width, int height) { *this = {width, height}; }

  constexpr CSize operator+(SIZE other) const { return {cx + other.cx, cy + other.cy}; }
  constexpr CSize operator-(SIZE other) const { return {cx - other.cx, cy - other.cy}; }
  constexpr CSize operator-() const { return {-cx, -cy}; }
  constexpr CSize& operator+=(SIZE other) { return *this = *this + other; }
  constexpr CSize& operator-=(SIZE other) { return *this = *this - other; }

  // As a friend it converts both operands alike, so a plain SIZE may stand on either side of a
  // CSize.
  friend constexpr bool operator==(const CSize& a, const CSize& b) {
    return a.cx == b.cx && a.cy == b.cy;
  }
};

class CPoint : public POINT {
 public:
  constexpr CPoint() : POINT{} {}
  constexpr CPoint(int at_x, int at_y) : POINT{at_x, at_y} {}
  constexpr CPoint(const POINT& point) : POINT(point) {}
  constexpr explicit CPoint(const SIZE& size) : POINT{size.cx, size.cy} {}
  /// The signed coordinates packed into the lParam of a mouse message.
  constexpr explicit CPoint(LPARAM packed)
      : POINT{static_cast<short>(LOWORD(packed)), static_cast<short>(HIWORD(packed))} {}

  constexpr void SetPoint(int at_x, int at_y) { *this = {at_x, at_y}; }
  // Both new coordinates are worked out from the old ones before the assignment. The two overloads
  // below forward here.
  constexpr void Offset(int dx, int dy) { *this = {x + dx, y + dy}; }
  constexpr void Offset(POINT by) { Offset(by.x, by.y); }
  constexpr void Offset(SIZE by) { Offset(by.cx, by.cy); }

  constexpr CPoint operator+(POINT by) const { return {x + by.x, y + by.y}; }
  constexpr CPoint operator-(POINT by) const { return {x - by.x, y - by.y}; }
  constexpr CPoint operator+(SIZE by) const { return *this + CPoint(by); }
  constexpr CPoint operator-(SIZE by) const { return *this - CPoint(by); }
  constexpr CPoint operator-() const { return {-x, -y}; }
  constexpr CPoint& operator+=(POINT by) { return *this = *this + by; }
  constexpr CPoint& operator-=(POINT by) { return *this = *this - by; }
  constexpr CPoint& operator+=(SIZE by) { return *this = *this + by; }
  constexpr CPoint& operator-=(SIZE by) { return *this = *this - by; }

  friend constexpr bool operator==(const CPoint& a, const CPoint& b) {
    return a.x == b.x && a.y == b.y;
  }
};

/// Holds its left and top edges, but not its right and bottom ones.
class CRect : public RECT {
 public:
  constexpr CRect() : RECT{} {}
  constexpr CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
  constexpr CRect(const RECT& rect) : RECT(rect) {}
  // Right and bottom are origin plus size: (10, 20) with 30 x 40 gives 10, 20, 40, 60. A negative
  // size is accepted and gives a rectangle that counts as empty.
  constexpr CRect(POINT origin, SIZE size)
      : RECT{origin.x, origin.y, origin.x + size.cx, origin.y + size.cy} {}

  // The pointer is to this object itself, so a Win32 function that fills in a RECT writes straight
  // into it. It must not outlive the object.
  constexpr operator LPRECT() { return this; }
  constexpr operator LPCRECT() const { return this; }

  // Negative while the edges are swapped; NormalizeRect puts them in order.
  constexpr int Width() const { return right - left; }
  constexpr int Height() const { return bottom - top; }
  constexpr CSize Size() const { return {Width(), Height()}; }
  constexpr CPoint TopLeft() const { return {left, top}; }
  constexpr CPoint BottomRight() const { return {right, bottom}; }
  // The division drops the fraction toward zero: edges 0 and 5 give 2, and edges -3 and 0 give -1.
  constexpr CPoint CenterPoint() const { return {(left + right) / 2, (top + bottom) / 2}; }

  // Swapped edges count as empty too, not only equal ones.
  constexpr bool IsRectEmpty() const { return right <= left || bottom <= top; }
  // Stricter than IsRectEmpty: 5, 5, 5, 5 is empty but not null.
  constexpr bool IsRectNull() const { return *this == CRect(); }
  constexpr bool EqualRect(LPCRECT other) const { return *this == CRect(*other); }
  // From 0 to 10, 0 and 9 are inside and 10 is not, so rectangles that share an edge never both
  // claim a point.
  constexpr bool PtInRect(POINT point) const {
    return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
  }

  constexpr void SetRect(int l, int t, int r, int b) { *this = {l, t, r, b}; }
  constexpr void SetRectEmpty() { *this = CRect(); }
  constexpr void CopyRect(LPCRECT other) { *this = *other; }
  constexpr void NormalizeRect() {
    // SetRect takes its arguments by value, so all four are settled before any edge changes: 30,
    // 5, 10, 20 becomes 10, 5, 30, 20.
    SetRect(std::min(left, right), std::min(top, bottom), std::max(left, right),
            std::max(top, bottom));
  }

  // Inflating by opposite amounts moves both edges the same way: with dx 5, left 10 becomes 15 and
  // right 40 becomes 45.
  constexpr void OffsetRect(int dx, int dy) { InflateRect(-dx, -dy, dx, dy); }
  constexpr void OffsetRect(POINT by) { OffsetRect(by.x, by.y); }
  constexpr void OffsetRect(SIZE by) { OffsetRect(by.cx, by.cy); }
  // Shifts by the distance still to go, which keeps the width: 10 to 40 moved to 25 becomes 25 to
  // 55.
  constexpr void MoveToX(int x) { OffsetRect(x - left, 0); }
  constexpr void MoveToY(int y) { OffsetRect(0, y - top); }
  constexpr void MoveToXY(int x, int y) { OffsetRect(x - left, y - top); }
  constexpr void MoveToXY(POINT to) { MoveToXY(to.x, to.y); }

  // Positive amounts push each edge outward and negative ones pull it inward. The other inflating,
  // deflating and offsetting methods all end up here.
  constexpr void InflateRect(int l, int t, int r, int b) {
    SetRect(left - l, top - t, right + r, bottom + b);
  }
  // Applied on both sides, so the width grows by twice dx.
  constexpr void InflateRect(int dx, int dy) { InflateRect(dx, dy, dx, dy); }
  constexpr void InflateRect(SIZE by) { InflateRect(by.cx, by.cy); }
  constexpr void DeflateRect(int l, int t, int r, int b) { InflateRect(-l, -t, -r, -b); }
  // Nothing stops the edges from crossing: 0 to 10 deflated by 6 becomes 6 to 4, which is empty.
  constexpr void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }
  constexpr void DeflateRect(SIZE by) { DeflateRect(by.cx, by.cy); }

  /// Becomes `*a & *b`, and returns whether that is not empty.
  constexpr bool IntersectRect(LPCRECT a, LPCRECT b) {
    *this = CRect(*a) & *b;
    return !IsRectEmpty();
  }
  /// Becomes `*a | *b`, and returns whether that is not empty.
  constexpr bool UnionRect(LPCRECT a, LPCRECT b) {
    *this = CRect(*a) | *b;
    // False only if both operands are empty.
    return !IsRectEmpty();
  }

  /// The common part: all zeros when there is none.
  constexpr CRect operator&(const RECT& other) const {
    // The inner edges of the two: 0 to 10 and 5 to 20 share 5 to 10. For 0 to 10 and 20 to 30 this
    // gives 20 to 10, swapped, which the emptiness test below turns into zeros.
    const CRect common(std::max(left, other.left), std::max(top, other.top),
                       std::min(right, other.right), std::min(bottom, other.bottom));
    return common.IsRectEmpty() ? CRect() : common;
  }
  /// The smallest rectangle around both. An empty operand adds nothing, wherever it lies.
  constexpr CRect operator|(const RECT& other) const {
    // Empty operands are dealt with first, since the minimum and maximum below would stretch the
    // result to their position. Two empty ones give zeros, not the coordinates of either.
    if (CRect(other).IsRectEmpty()) {
      return IsRectEmpty() ? CRect() : *this;
    }
    if (IsRectEmpty()) {
      return other;
    }
    // Neither is empty here. Any gap is covered as well: 0 to 10 and 20 to 30 give 0 to 30.
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
  }
  constexpr CRect& operator&=(const RECT& other) { return *this = *this & other; }
  constexpr CRect& operator|=(const RECT& other) { return *this = *this | other; }

  // Rebuilt from the moved corner and the unchanged size, so width and height stay as they were.
  constexpr CRect operator+(POINT by) const { return {TopLeft() + by, Size()}; }
  constexpr CRect operator-(POINT by) const { return {TopLeft() - by, Size()}; }
  constexpr CRect operator+(SIZE by) const { return *this + CPoint(by); }
  constexpr CRect operator-(SIZE by) const { return *this - CPoint(by); }
  constexpr CRect& operator+=(POINT by) { return *this = *this + by; }
  constexpr CRect& operator-=(POINT by) { return *this = *this - by; }

  friend constexpr bool operator==(const CRect& a, const CRect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
  }
};

}  // namespace Vok
