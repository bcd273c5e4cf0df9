// The pictures of the DKS editor and of the lists of bindings.
#include "skin/motifs.h"
#include "skin/skin.h"

namespace gallery {
namespace {

constexpr Glyph kToBottom{"line 12 4 12 16; line 7 11 12 16 17 11; line 5 20 19 20"};
constexpr Glyph kToTop{"line 12 20 12 8; line 7 13 12 8 17 13; line 5 4 19 4"};

void ActionStrip(Skin& skin, const wchar_t* name, Gdiplus::ARGB color) {
  skin.Strip(name, {20, 20}, 2, [=](Canvas& canvas, int frame) {
    canvas.Draw(frame == 0 ? glyph::kDelete : glyph::kEdit, canvas.Bounds(), color);
  });
}

const SkinFamily kKeyEditors([](Skin& skin) {
  constexpr std::pair<const wchar_t*, Glyph> kStages[] = {
      {L"icon\\dks_key_down.png", glyph::kArrowDown},
      {L"icon\\dks_key_bottom.png", kToBottom},
      {L"icon\\dks_key_up.png", glyph::kArrowUp},
      {L"icon\\dks_key_top.png", kToTop}};
  for (const auto& stage : kStages) {
    skin.Picture(stage.first, {30, 30},
                 [&](Canvas& canvas) { canvas.Draw(stage.second, canvas.Centered(24), kHover); });
  }
  skin.Picture(L"icon\\dks_key_add.png", {30, 30}, [](Canvas& canvas) {
    canvas.Box(canvas.Centered(24), 12, kWhite, kTextMuted);
    canvas.Draw(glyph::kAdd, canvas.Centered(16), kOutline);
  });

  skin.Icon(L"img_binding_macro.png", glyph::kBolt, 24, kAccent);
  ActionStrip(skin, L"img_binding_actions.png", kTextMuted);
  ActionStrip(skin, L"img_binding_actions_dark.png", kHover);
  // An entry draws its type's icon below the middle, so the frames have room under the badge.
  skin.Strip(L"img_binding_types.png", {44, 28}, kBadgeCount, [](Canvas& canvas, int kind) {
    DrawBadge(canvas, kind, {0, 0, 44, 20}, 11);
  });
});

}  // namespace
}  // namespace gallery
