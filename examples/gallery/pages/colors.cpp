// The four colour pickers, all reporting to one preview.
#include "page.h"

namespace gallery {
namespace {

using Vok::CPoint;
using Vok::CRect;

class ColorsPage : public Page {
 public:
  void OnNotify(UINT id, UINT code, WPARAM, LPARAM lparam) override {
    if (code == Vok::NOTIFY_COLOR_CHANGED) {
      Preview(id == kPaletteId ? palette_->GetSelectColor() : static_cast<COLORREF>(lparam));
    }
  }

  void Pose(Camera& camera) override {
    const auto click = [&](UINT id, int x, int y) {
      const COLORREF before = preview_->GetColor();
      camera.Click(window().GetControl(id)->GetRect().TopLeft() + CPoint(x, y));
      Require(preview_->GetColor() != before, "picking a colour");
    };
    click(kSelectId, 10, 90);
    click(kWheelId, 120, 40);
    click(kPaletteId, 380, 120);
    click(kPickerId, 35, 15);
  }

 private:
  enum : UINT { kPickerId = kFirstId, kPaletteId, kWheelId, kSelectId };
  static constexpr int kCardHeight = (kPageHeight - kGap) / 2;

  void Build() override {
    // The first two pickers take their final layout from SetRect.
    const CRect top_left = AddCard(At(0, 0, kThirdWidth + kGap, kCardHeight), L"CColorPalette");
    auto* picker = Create<Vok::CColorPalette>(L"CColorPalette", kPickerId, {});
    picker->SetRect(top_left);
    picker->SetImage(L"img_field.png", kStateCount);
    constexpr UINT kHexFieldId = 657;
    static_cast<Vok::VEdit*>(picker->GetControl(kHexFieldId))->SetEditBKColor(Rgb(kIdle));

    const int rest = kThirdWidth + 2 * kGap;
    const CRect top_right = AddCard(At(rest, 0, kPageWidth - rest, kCardHeight), L"VPalette");
    palette_ = Create<Vok::VPalette>(L"VPalette", kPaletteId, {});
    palette_->SetThumbImage(L"img_palette_thumb.png");
    palette_->SetPalletHeight(top_right.Height() - 6);
    palette_->SetRect(top_right);

    const auto lower_card = [&](int column, const wchar_t* heading) {
      return AddCard(
          At(column * (kThirdWidth + kGap), kCardHeight + kGap, kThirdWidth, kCardHeight), heading);
    };
    const auto centered = [](const CRect& area, int width, int height) {
      return At(area, (area.Width() - width) / 2, (area.Height() - height) / 2, width, height);
    };
    const CRect wheel = centered(lower_card(0, L"CirclePalette"), 168, 168);
    Require(Create<Vok::CirclePalette>(L"CirclePalette", kWheelId, wheel)
                ->SetImage(L"img_color_wheel.png", 1),
            "loading the colour wheel");

    const CRect column = centered(lower_card(1, L"CColorSelect"), 20, 180);
    Create<Vok::CColorSelect>(L"CColorSelect", kSelectId, column);

    const CRect swatch = centered(lower_card(2, L"Picked last"), 200, 140);
    preview_ = Create<Vok::CColorButton>(L"CColorButton", kNoId, swatch);
    preview_->SetRresponse(FALSE);
    caption_ = AddCaptionBelow(swatch, L"");
    Preview(palette_->GetSelectColor());
  }

  void Preview(COLORREF color) {
    preview_->SetColor(color);
    caption_->SetTitle(Vok::CString::Formatted(L"Red %d, green %d, blue %d", GetRValue(color),
                                               GetGValue(color), GetBValue(color)));
  }

  Vok::VPalette* palette_ = nullptr;
  Vok::CColorButton* preview_ = nullptr;
  Label* caption_ = nullptr;
};

const ListedPage<ColorsPage> kPage({
    .order = 160,
    .name = L"colors",
    .title = L"Colours",
    .description = L"Four ways to pick the colour of a key's light.",
    .glyph = glyph::kPalette,
});

}  // namespace
}  // namespace gallery
