// The four colour pickers, all reporting to one preview.
#include "page.h"

namespace gallery {
namespace {

using Vok::CRect;

// Offers four colour pickers and shows the last pick as a swatch with its red, green and blue
// values. Build creates the pickers, then the swatch and caption that Preview writes to. OnNotify
// brings the reports together, and Pose clicks the pickers in turn to see that the shared swatch
// changes.
class ColorsPage : public Page {
 public:
  void OnNotify(UINT id, UINT code, WPARAM, LPARAM lparam) override {
    if (code == Vok::NOTIFY_COLOR_CHANGED) {
      // The palette is asked for its colour, while the other pickers deliver theirs in lparam.
      Preview(id == kPaletteId ? palette_->GetSelectColor() : static_cast<COLORREF>(lparam));
    }
  }

  void Pose(Camera& camera) override {
    // Compares the swatch just before and after the click. A picker therefore has to yield a
    // colour other than the one left by the picker before it, so changing a point or the order can
    // make the check fail.
    const auto click = [&](UINT id, int x, int y) {
      const COLORREF before = preview_->GetColor();
      camera.Click(Within(id, x, y));
      Require(preview_->GetColor() != before, "picking a colour");
    };
    click(kSelectId, 10, 90);
    click(kWheelId, 170, 60);
    click(kPaletteId, 320, 120);
    click(kPickerId, 35, 15);
  }

 private:
  enum : UINT { kPickerId = kFirstId, kPaletteId, kWheelId, kSelectId };
  static constexpr int kPickerWidth = 352;
  // Two rows of this height and the gap between them fill the page.
  static constexpr int kCardHeight = (kPageHeight - kGap) / 2;

  void Build() override {
    // The first two pickers take their final layout from SetRect.
    const CRect top_left = AddCard(At(0, 0, kPickerWidth, kCardHeight), L"CColorPalette");
    auto* picker = Create<Vok::CColorPalette>(L"CColorPalette", kPickerId, {});
    picker->SetRect(top_left);
    Skinned(picker, L"img_field.png");
    constexpr UINT kHexFieldId = 657;
    // The field is a child of the picker, found by its id. The static_cast does not check the
    // type, so that id must belong to a VEdit.
    static_cast<Vok::VEdit*>(picker->GetControl(kHexFieldId))->SetEditBKColor(Rgb(kIdle));

    const CRect top_right = AddCard(
        At(kPickerWidth + kGap, 0, kPageWidth - kPickerWidth - kGap, kCardHeight), L"VPalette");
    palette_ = Create<Vok::VPalette>(L"VPalette", kPaletteId, {});
    // The thumb and height are set before SetRect so that the final layout can take them into
    // account.
    palette_->SetThumbImage(L"img_palette_thumb.png");
    palette_->SetPalletHeight(top_right.Height() - 6);
    palette_->SetRect(top_right);

    constexpr int kTop = kCardHeight + kGap;
    const CRect wheel =
        Centered(AddCard(At(0, kTop, kPickerWidth, kCardHeight), L"CirclePalette"), 240, 240);
    Skinned(Create<Vok::CirclePalette>(L"CirclePalette", kWheelId, wheel), L"img_color_wheel.png",
            1);

    const CRect column = Centered(
        AddCard(At(kPickerWidth + kGap, kTop, 232, kCardHeight), L"CColorSelect"), 20, 180);
    Create<Vok::CColorSelect>(L"CColorSelect", kSelectId, column);

    CRect swatch = AddCard(Columns(7, 5, kTop), L"Picked last");
    // Gives up the bottom strip of the card to make room for the caption placed below the swatch.
    swatch.bottom -= kCaptionHeight;
    preview_ = AddSwatch(kNoId, swatch, kWhite);
    preview_->SetRresponse(FALSE);
    caption_ = AddCaptionBelow(swatch, L"");
    // Comes last because it needs the palette, the swatch and the caption. It replaces the initial
    // white with the palette's own starting colour.
    Preview(palette_->GetSelectColor());
  }

  void Preview(COLORREF color) {
    preview_->SetColor(color);
    // A COLORREF keeps red in its lowest byte: 0x000000FF reads as red 255, green 0, blue 0.
    caption_->SetTitle(Vok::CString::Formatted(L"Red %d, green %d, blue %d", GetRValue(color),
                                               GetGValue(color), GetBValue(color)));
  }

  Vok::VPalette* palette_ = nullptr;
  Vok::CColorButton* preview_ = nullptr;
  Label* caption_ = nullptr;
};

const ListedPage<ColorsPage> kPage({
    .section = kControlsSection,
    .order = 5,
    .name = L"colors",
    .title = L"Colours",
    .description = L"Four ways to pick the colour of a key's light.",
    .glyph = glyph::kPalette,
});

}  // namespace
}  // namespace gallery
