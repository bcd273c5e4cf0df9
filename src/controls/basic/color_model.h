// Conversions between COLORREF and hue, saturation and lightness.
//
// Hosts store the colours that come out of these, so the results must stay the same to the bit:
// everything is single precision and truncates, and the order of the operations matters.
#pragma once

#include <vok/base.h>

#include <algorithm>
#include <cfloat>

static_assert(FLT_EVAL_METHOD == 0, "Excess precision changes the colours; build with SSE2");

namespace Vok {

constexpr float kThirdTurn = 1.0f / 3;
constexpr float kTwoThirdsTurn = 2.0f / 3;

constexpr float WrapHue(float hue) {
  hue += hue < 0 ? 1.0f : 0.0f;
  return hue > 1 ? hue - 1 : hue;
}

/// One channel, between the darkest value `p` and the brightest `q`.
constexpr float HueToRgb(float p, float q, float hue) {
  hue = WrapHue(hue);
  if (6 * hue < 1) {
    return ((q - p) * 6) * hue + p;
  }
  if (hue + hue < 1) {
    return q;
  }
  return 3 * hue < 2 ? ((kTwoThirdsTurn - hue) * (q - p)) * 6 + p : p;
}

/// Each argument runs from 0 to 1.
constexpr COLORREF HslToRgb(float hue, float saturation, float lightness) {
  const auto byte = [](float channel) {
    return static_cast<BYTE>(static_cast<int>(channel * 255));
  };
  if (saturation == 0) {
    return RGB(byte(lightness), byte(lightness), byte(lightness));
  }
  const float q = lightness < 0.5f ? (saturation + 1) * lightness
                                   : (saturation + lightness) - saturation * lightness;
  const float p = (lightness + lightness) - q;
  return RGB(byte(HueToRgb(p, q, hue + kThirdTurn)), byte(HueToRgb(p, q, hue)),
             byte(HueToRgb(p, q, hue - kThirdTurn)));
}

constexpr void RgbToHsl(COLORREF color, float& hue, float& saturation, float& lightness) {
  const float red = GetRValue(color) / 255.0f;
  const float green = GetGValue(color) / 255.0f;
  const float blue = GetBValue(color) / 255.0f;
  const float min = std::min({red, green, blue});
  const float max = std::max({red, green, blue});
  const float chroma = max - min;
  lightness = (max + min) * 0.5f;
  if (chroma == 0) {
    hue = saturation = 0;
    return;
  }
  saturation = lightness < 0.5f ? chroma / (max + min) : chroma / ((2 - max) - min);
  const auto lag = [&](float channel) { return ((max - channel) / 6 + chroma * 0.5f) / chroma; };
  hue = WrapHue(red == max     ? lag(blue) - lag(green)
                : green == max ? (lag(red) + kThirdTurn) - lag(blue)
                               : (lag(green) + kTwoThirdsTurn) - lag(red));
}

}  // namespace Vok
