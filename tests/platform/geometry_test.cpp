/*
 * Compares the rectangle and point types with the Win32 functions of the same purpose, and checks
 * their arithmetic on worked values.
 */
#include <vok/geometry.h>

#include <gtest/gtest.h>

#include "support/printers.h"

namespace Vok::test {
namespace {

TEST(GeometryTest, RectanglesCombineAsWin32Does) {
  // Includes an empty, a zero-width and an inverted rectangle, plus pairs that overlap, touch or
  // lie apart.
  const CRect rects[] = {{},           {0, 0, 10, 10},   {5, 5, 20, 8}, {10, 0, 20, 10},
                         {2, 2, 4, 4}, {50, 50, 50, 60}, {8, 8, 2, 2},  {-9, -9, -1, 3}};
  for (const CRect& a : rects) {
    EXPECT_EQ(a.IsRectEmpty(), IsRectEmpty(a) != 0);
    for (const CRect& b : rects) {
      SCOPED_TRACE(testing::PrintToString(a) + " and " + testing::PrintToString(b));
      CRect expected;
      // The result is also the first operand below, so intersecting in place must work.
      CRect actual = a;
      EXPECT_EQ(actual.IntersectRect(actual, b), IntersectRect(expected, a, b) != 0);
      EXPECT_EQ(actual, expected);
      EXPECT_EQ(actual.UnionRect(a, b), UnionRect(expected, a, b) != 0);
      EXPECT_EQ(actual, expected);
      EXPECT_EQ(a.PtInRect(b.TopLeft()), PtInRect(a, b.TopLeft()) != 0);
      // The right and bottom edges do not belong to a rectangle, so for a normal one its own
      // bottom right corner lies outside.
      EXPECT_EQ(a.PtInRect(b.BottomRight()), PtInRect(a, b.BottomRight()) != 0);
    }
  }
}

TEST(GeometryTest, RectanglesMoveAndGrow) {
  CRect rect({10, 20}, {30, 40});
  EXPECT_EQ(rect.CenterPoint(), CPoint(25, 40));
  EXPECT_EQ(rect - CPoint(1, 2), CRect(9, 18, 39, 58));
  rect.MoveToXY(-5, 0);
  EXPECT_EQ(rect, CRect(-5, 0, 25, 40));
  rect.InflateRect(1, 2);
  EXPECT_EQ(rect, CRect(-6, -2, 26, 42));
  // Left becomes -6 + 40 = 34 and right 26 - 2 = 24, so the rectangle is inverted until
  // NormalizeRect swaps the two.
  rect.DeflateRect(40, 1, 2, 3);
  rect.NormalizeRect();
  EXPECT_EQ(rect, CRect(24, -1, 34, 39));
}

TEST(GeometryTest, MousePointsKeepTheirSign) {
  // MAKELPARAM keeps 16 bits of each coordinate, so -3 is stored as 0xFFFD and must be
  // sign-extended when read.
  EXPECT_EQ(CPoint(MAKELPARAM(-3, -400)) + CSize(1, 1), CPoint(-2, -399));
}

}  // namespace
}  // namespace Vok::test
