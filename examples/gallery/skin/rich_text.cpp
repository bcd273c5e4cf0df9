// The icons of the logon fields and of the tabs.
#include "skin/skin.h"

namespace gallery {
namespace {

const SkinFamily kLogonFields([](Skin& skin) {
  skin.Icon(L"img_logon_user.png", glyph::kUser, 22, kTextMuted);
  skin.Icon(L"img_logon_key.png", glyph::kKey, 22, kTextMuted);
});

const SkinFamily kTabs([](Skin& skin) {
  constexpr Glyph kGlyphs[] = {glyph::kKeyboard, glyph::kMouse, glyph::kPalette};
  for (int tab = 0; tab < 3; ++tab) {
    skin.Icon(Vok::CString::Formatted(L"img_tab_%d.png", tab), kGlyphs[tab], 20, kAccentDeep);
    skin.Strip(Vok::CString::Formatted(L"img_side_tab_%d.png", tab), {56, 56}, 3,
               [&](Canvas& canvas, int state) {
                 constexpr Gdiplus::ARGB kFill[] = {kClear, kIdle, kAccentWash};
                 canvas.Box(canvas.Bounds(2), kRadius, kFill[state]);
                 canvas.Draw(kGlyphs[tab], canvas.Centered(24), kGlyphColors[state]);
               });
  }
});

}  // namespace
}  // namespace gallery
