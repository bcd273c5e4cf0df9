// The pictures of the combo boxes and the list box.
#include "skin/motifs.h"
#include "skin/skin.h"

namespace gallery {
namespace {

const SkinFamily kLists([](Skin& skin) {
  skin.Strip(L"img_combo.png", {48, kControlHeight}, kStateCount, [](Canvas& canvas, int state) {
    DrawField(canvas, state);
    canvas.Draw(glyph::kChevronDown, {24, 8, 16, 16}, kGlyphColors[state]);
  });
  skin.Icon(L"img_combo_arrow.png", glyph::kChevronDown, 16, kTextMuted);
  skin.Plate(L"img_combo_back.png", 5, kPaper, kTextMuted);

  skin.Strip(L"img_list_mark.png", {4, 14}, 2, [](Canvas& canvas, int selected) {
    canvas.Box(canvas.Bounds(), 2, selected ? kAccent : kClear);
  });
  // In the colour of the editor that it surrounds.
  skin.Strip(L"img_list_edit.png", {24, 32}, kStateCount, [](Canvas& canvas, int) {
    canvas.Box({0, 4, 24, 26}, 2, 0xFFD2D2D2, kAccent);
  });
});

}  // namespace
}  // namespace gallery
