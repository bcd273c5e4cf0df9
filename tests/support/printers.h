// How Vok's value types appear in failure messages.
#pragma once

#include <vok/geometry.h>
#include <vok/string.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace Vok {

// GoogleTest finds these overloads by argument-dependent lookup, so they must stay in the
// namespace of their types. Text comes out quoted and escaped.
inline void PrintTo(const CString& text, std::ostream* out) {
  *out << testing::PrintToString(std::wstring(text.View()));
}

inline void PrintTo(const CPoint& point, std::ostream* out) {
  *out << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(const CSize& size, std::ostream* out) {
  *out << size.cx << " x " << size.cy;
}

// Prints the four edges, not a size: {10, 20, 110, 70} is 100 x 50.
inline void PrintTo(const CRect& rect, std::ostream* out) {
  *out << '{' << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << '}';
}

}  // namespace Vok
