// The colours that the keyboards, the pickers and the editors have in common.
#pragma once

#include <vok/base.h>

namespace Vok::key_color {

constexpr Gdiplus::ARGB kFace = 0xFFE8E8E8;
constexpr Gdiplus::ARGB kOutline = 0xFF646464;
constexpr Gdiplus::ARGB kMarked = 0xFFDC4F2E;
constexpr Gdiplus::ARGB kTravelBar = 0xFFC8C8C8;
constexpr Gdiplus::ARGB kActuation = 0xFF169FC1;
constexpr Gdiplus::ARGB kGreen = 0xFF21A939;
constexpr Gdiplus::ARGB kRed = 0xFFE74250;

}  // namespace Vok::key_color
