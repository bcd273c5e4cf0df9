// The keyboard's case and badges, and the pictures of the travel editor.
#include "keyboard_layout.h"
#include "skin/motifs.h"
#include "skin/skin.h"

namespace gallery {
namespace {

/// A switch from the side.
void DrawSwitch(Canvas& canvas, Gdiplus::ARGB stem) {
  canvas.Box({44, 6, 22, 34}, 3, stem);
  canvas.Box({34, 28, 42, 16}, 3, stem);
  const Gdiplus::PointF cover[] = {{26, 40}, {84, 40}, {96, 76}, {14, 76}};
  canvas.Polygon(cover, kOutline);
  canvas.Box({44, 48, 22, 20}, 3, stem);
  canvas.Box({49, 100, 12, 22}, 3, kOutline);
  canvas.Box({16, 78, 78, 30}, 4, kLine, kHover);
  canvas.Box({6, 74, 98, 8}, 2, kHover);
}

const SkinFamily kKeyboard([](Skin& skin) {
  skin.Picture(L"img_keyboard_case.png", FullKeyboardSize(),
               [](Canvas& canvas) { canvas.Box(canvas.Bounds(), 10, kIdle, kLine); });
  // The plain modes centre a frame on the key, so its upper part is left clear for the legend.
  skin.Strip(L"img_keyboard_badges.png", {30, 42}, kBadgeCount, [](Canvas& canvas, int kind) {
    DrawBadge(canvas, kind, {0, 27, 30, 14}, 8);
  });
  skin.Icon(L"img_keyboard_menu.png", glyph::kList, 16, kHover);

  constexpr Gdiplus::ARGB kStems[] = {0xFF30E27C, 0xFF1EA05A, 0xFF68C000, 0xFF234510,
                                      0xFFE78721, 0xFF00B089, 0xFF3456E0};
  for (int type = 0; type < std::ssize(kStems); ++type) {
    skin.Picture(Vok::CString::Formatted(L"icon\\axis_%d.png", type), {110, 126},
                 [&](Canvas& canvas) { DrawSwitch(canvas, kStems[type]); });
  }
  // Only its width counts: it puts the dead-zone handles beside the track.
  skin.Picture(L"img_travel_spacer.png", {242, 1}, [](Canvas&) {});
  skin.Picture(L"img_wave_back.png", {280, 156},
               [](Canvas& canvas) { canvas.graphics().Clear(kAccentWash); });
});

}  // namespace
}  // namespace gallery
