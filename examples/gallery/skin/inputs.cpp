// Text fields, spin boxes, progress bars and the colour pickers.
#include <cmath>
#include <numbers>

#include "skin/motifs.h"
#include "skin/skin.h"

namespace gallery {
namespace {

const SkinFamily kFields([](Skin& skin) {
  skin.Strip(L"img_field.png", {24, 24}, kStateCount, DrawField);
  skin.IconStrip(L"img_field_search.png", glyph::kSearch, 16);
  const auto arrow = [&](const wchar_t* name, Glyph chevron) {
    skin.Strip(name, {12, 10}, kStateCount, [&](Canvas& canvas, int state) {
      // The square is larger than the picture and starts at -1, -2. The chevron fills only the
      // middle of its grid, about 2.5 to 9.5 across, so it still fits while being drawn larger.
      canvas.Draw(chevron, canvas.Centered(14), kGlyphColors[state], 2.5f);
    });
  };
  arrow(L"img_spin_up.png", glyph::kChevronUp);
  arrow(L"img_spin_down.png", glyph::kChevronDown);
});

const SkinFamily kProgressBars([](Skin& skin) {
  skin.Picture(L"img_progress_back.png", {48, 20},
               [](Canvas& canvas) { canvas.Box(canvas.Bounds(), 10, kLine); });
  skin.Picture(L"img_progress_fore.png", {48, 20},
               [](Canvas& canvas) { canvas.Box(canvas.Bounds(), 10, kAccentDeep); });
  skin.Strip(L"img_progress_strip.png", {24, 14}, 2, [](Canvas& canvas, int frame) {
    canvas.Box(canvas.Bounds(), 2, frame == 0 ? kLine : kAccent);
  });
});

/// The hue goes round, and fades to white in the middle. `x` and `y` run from -1 to 1.
Gdiplus::Color WheelColor(float x, float y) {
  // The angle in sixths of a turn. Adding 6 moves the range from -3..3 to 3..9, because fmod would
  // keep the sign of a negative value.
  const float sixths = std::atan2(y, x) * 3 / std::numbers::pi_v<float> + 6;
  // The corners of the square are farther than 1 from the centre. Without the limit the channels
  // there would fall below zero.
  const float saturation = std::min(std::hypot(x, y), 1.0f);
  const auto channel = [&](float shift) {
    // A channel is at its lowest while k is between 1 and 3, and full from 4 to 6. At the right
    // edge sixths is 6: red gets k = 5 and stays 255, green gets 3 and blue 1, and both drop to 0.
    // In the centre the saturation is 0 and all three are 255.
    const float k = std::fmod(sixths + shift, 6.0f);
    return static_cast<BYTE>(255 * (1 - saturation * std::clamp(std::min(k, 4 - k), 0.0f, 1.0f)));
  };
  return {channel(5), channel(3), channel(1)};
}

const SkinFamily kPalettes([](Skin& skin) {
  skin.Strip(L"img_palette_thumb.png", {10, 10}, kStateCount, [](Canvas& canvas, int) {
    constexpr Glyph kPointer{"fill 3 12 22 2 22 22"};
    canvas.Draw(kPointer, canvas.Bounds(), kText);
  });

  static constexpr int kSide = 240;
  skin.Picture(L"img_color_wheel.png", {kSide, kSide}, [](Canvas& canvas) {
    Gdiplus::Bitmap colors(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        // Maps the pixels to -1..1: 0 gives -1, 120 gives 0 and 239 just under 1.
        colors.SetPixel(x, y, WheelColor(2.0f * x / kSide - 1, 2.0f * y / kSide - 1));
      }
    }
    // The bitmap is a full square. A radius of half the side cuts the wheel out of it and leaves
    // the corners unpainted.
    canvas.Box(canvas.Bounds(), kSide / 2, Gdiplus::TextureBrush(&colors));
  });
});

}  // namespace
}  // namespace gallery
