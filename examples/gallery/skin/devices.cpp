// The pictures of the device controls, and three wallpapers for the image editor.
#include <array>

#include "skin/motifs.h"
#include "skin/skin.h"

namespace gallery {
namespace {

using Gdiplus::ARGB;
using Gdiplus::PointF;

constexpr ARGB kCharged = 0xFF2E8B57;

// Laid out for a canvas of 180 x 104. The light colours only the borders of the keys, so the lit
// and unlit pictures match in shape.
void DrawKeyboard(Canvas& canvas, ARGB light) {
  canvas.Box({2, 22, 176, 68}, 7, kLine, kOutline);
  for (int key = 0; key < 36; ++key) {
    // Three rows of twelve. The integer division has to come before the multiplication: key 25 is
    // column 1 of row 2, at x = 22.7 and y = 57.
    canvas.Box({9.0f + key % 12 * 13.7f, 29.0f + key / 12 * 14, 11, 11}, 2, kIdle, light);
  }
  // The bottom row continues the spacing of 14, as 29 + 3 * 14 is 71. Its last key ends at 171, in
  // line with the rows above. Only the first pair spells out its type; the list takes the others
  // from it.
  for (const auto& [x, width] : {std::pair{9.0f, 38.0f}, {50.0f, 80.0f}, {133.0f, 38.0f}}) {
    canvas.Box({x, 71, width, 11}, 2, kIdle, light);
  }
}

void DrawMouse(Canvas& canvas, ARGB light) {
  canvas.Box({62, 10, 56, 90}, 27, kLine, kOutline);
  canvas.Line(std::array<PointF, 2>{{{90, 11}, {90, 48}}}, kOutline);
  canvas.Line(std::array<PointF, 2>{{{63, 48}, {117, 48}}}, kOutline);
  // Painted after the lines, so that the light covers the middle line from 22 to 40.
  canvas.Box({86, 22, 8, 18}, 4, light);
  canvas.Disc({90, 78}, 5, light);
}

const SkinFamily kDevices([](Skin& skin) {
  for (const auto& [name, draw] : {std::pair{L"keyboard", &DrawKeyboard}, {L"mouse", &DrawMouse}}) {
    for (const bool lit : {false, true}) {
      // Two devices, each unlit and lit, make four files, such as device\mouse_lit.png.
      skin.Picture(Vok::CString::Formatted(L"device\\%s%s.png", name, lit ? L"_lit" : L""),
                   {180, 104}, [&](Canvas& canvas) { draw(canvas, lit ? kAccent : kOutline); });
    }
  }

  // The wide card puts its picture in its corner, so this one brings its own margin.
  skin.Picture(L"device\\keyboard_card.png", {210, 140}, [](Canvas& canvas) {
    // Moves what is drawn next, so DrawKeyboard can keep its own coordinates. Its body, from 2 to
    // 178 across, lands at 26 to 202 of the 210 pixels.
    canvas.graphics().TranslateTransform(24, 17);
    DrawKeyboard(canvas, kAccent);
  });

  skin.Picture(L"device\\battery.png", {56, 24}, [](Canvas& canvas) {
    // The body takes 53 of the 56 pixels and the pole the last two. The fill below is also 53
    // wide, so it matches the body when both start at the same corner, and its margin of 2 keeps
    // the border visible.
    canvas.Box({0, 0, 53, 24}, 5, kIdle, kTextMuted);
    canvas.Box({54, 8, 2, 8}, 1, kTextMuted);
  });
  skin.Picture(L"device\\battery_fill.png", {53, 24},
               [](Canvas& canvas) { canvas.Box(canvas.Bounds(2), 3, kCharged); });
  skin.Icon(L"device\\charging.png", glyph::kBolt, 18, kAccentBright);
  skin.Strip(L"device\\dpi.png", {16, 16}, 2, [](Canvas& canvas, int current) {
    canvas.Box(canvas.Bounds(), 3, kIdle, current ? 0xFFCA5180 : kOutline);
  });

  skin.Icon(L"device\\profile.png", glyph::kUser, 20, kTextMuted);
  skin.Strip(L"device\\rename.png", {20, 20}, 2, [](Canvas& canvas, int hovered) {
    canvas.Draw(glyph::kEdit, canvas.Centered(16), hovered ? kAccentBright : kTextMuted);
  });

  constexpr std::pair<const wchar_t*, Daylight> kWallpapers[] = {
      {L"device\\dawn.png", kDawn},
      {L"device\\noon.png", {0xFF1C86D1, 0xFFCFEFFF, 0xFFFFFBE0, 0.84f}},
      {L"device\\night.png", {0xFF090B22, 0xFF5A4A9C, 0xFFDDE2F2, 0.14f}}};
  for (const auto& wallpaper : kWallpapers) {
    skin.Picture(wallpaper.first, {640, 400},
                 [&](Canvas& canvas) { DrawLandscape(canvas, wallpaper.second); });
  }
});

}  // namespace
}  // namespace gallery
