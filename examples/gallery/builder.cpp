/*
 * Builds the gallery's pages from skinned controls, placed either in a window or in a panel.
 * Controls reach their host in two ways: CreateByName lets the host create them from a class name,
 * while Add constructs them directly and Adopt then enters them in the host's list. The larger
 * pieces, such as cards, stages and form rows, are put together from the small ones. Since later
 * controls lie in front, each piece adds its ground before its content.
 */
#include "builder.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace gallery {

using Vok::CRect;

// The text continues `what`, so a missing strip reads "loading btn_push.png failed".
void Require(bool succeeded, const std::string& what) {
  if (!succeeded) {
    throw std::runtime_error(what + " failed");
  }
}

Vok::VObject* Builder::Parent() const {
  // A panel takes precedence over the window. The cast gives both branches a common type, which
  // the conditional operator needs.
  return panel_ ? static_cast<Vok::VObject*>(panel_) : window_;
}

Vok::VControl* Builder::CreateByName(const wchar_t* class_name, UINT id, CRect rect,
                                     const wchar_t* title) {
  Vok::VControl* control = panel_ ? panel_->CreateControl(class_name, id, rect, title, TRUE, TRUE)
                                  : window_->CreateControl(class_name, id, rect, title, TRUE, TRUE);
  // The cast yields null for a control without text and also for a failed creation, so null passes
  // through to Create, which throws.
  if (auto* text = dynamic_cast<Vok::VControlFont*>(control)) {
    text->SetTextColor(kText);
  }
  return control;
}

// Does for a control made with `new` what CreateControl is not there to do: it joins the end of
// the host's list, in front of the others, and gets the host's manager.
void Builder::Adopt(Vok::VControl* control) {
  Vok::PaintManager* manager = panel_ ? panel_->GetManager() : window_->GetPaintManager();
  (panel_ ? panel_->GetControls() : manager->GetControls())->push_back(control);
  control->SetManager(manager);
}

CRect Builder::AddCard(CRect rect, const wchar_t* heading, const wchar_t* note) {
  AddPlate(rect, L"img_card.png");
  const CRect line = At(rect, kGap, 10, rect.Width() - 2 * kGap, 24);
  AddLabel(line, heading)->SetFontStyle(Gdiplus::FontStyleBold);
  if (note) {
    // The note shares the heading's line and is set against its right end.
    AddCaption(line, note)->SetAlignment(DT_RIGHT);
  }
  return {rect.left + kGap, rect.top + kCardHeading, rect.right - kGap, rect.bottom - kGap};
}

Card* Builder::AddPaper(CRect rect) {
  return AddPlate(rect, L"img_paper.png");
}

void Builder::AddStage(CRect rect, const wchar_t* caption) {
  AddPlate(rect, L"img_stage.png");
  Skinned(Create<Vok::VPicture>(L"VPicture", kNoId, Centered(rect, 48, 48)), L"img_stage_mark.png",
          1);
  // The caption starts 4 pixels below the rectangle it is given, so the plate is passed without
  // its last kControlHeight pixels, which brings the caption inside it.
  AddCaptionBelow(At(rect, 0, 0, rect.Width(), rect.Height() - kControlHeight), caption);
}

Label* Builder::AddLabel(CRect rect, const wchar_t* text) {
  return Add<Label>(rect, text, kBodyFont, kText);
}

Label* Builder::AddCaption(CRect rect, const wchar_t* text) {
  return Add<Label>(rect, text, kCaptionFont, kTextMuted);
}

Label* Builder::AddCaptionBelow(CRect control, const wchar_t* text) {
  Label* caption =
      AddCaption(At(control, 0, control.Height() + 4, control.Width(), kCaptionHeight), text);
  caption->SetAlignment(DT_CENTER);
  return caption;
}

CRect Builder::AddFormRow(CRect area, int row, const wchar_t* caption) {
  constexpr int kCaptionWidth = 112;
  constexpr int kPitch = 52;
  AddCaption(At(area, 0, row * kPitch, kCaptionWidth, kControlHeight), caption);
  // In an area 400 wide, row 2 starts 104 pixels down, and its field gets the 288 pixels right of
  // the caption.
  return At(area, kCaptionWidth, row * kPitch, area.Width() - kCaptionWidth, kControlHeight);
}

Label* Builder::AddFigure(CRect area, const wchar_t* caption) {
  // Starts empty and is returned for the caller to fill. It ends 16 + 56 = 72 pixels down, so the
  // caption starts at 76.
  auto* figure = Add<Label>(At(area, 0, 16, area.Width(), 56), L"", kFigureFont, kText);
  figure->SetAlignment(DT_CENTER);
  AddCaptionBelow(figure->GetRect(), caption);
  return figure;
}

Vok::VButton* Builder::AddButton(UINT id, CRect rect, const wchar_t* title, const wchar_t* strip) {
  return Skinned(Create<Vok::VButton>(L"VButton", id, rect, title), strip);
}

Vok::CSwitchButton* Builder::AddSwitch(UINT id, CRect rect) {
  auto* toggle = Create<Vok::CSwitchButton>(L"CSwitchButton", id, rect);
  toggle->SetImage(L"btn_switch_on.png", L"btn_switch_off.png", kStateCount);
  return toggle;
}

Vok::CColorButton* Builder::AddSwatch(UINT id, CRect rect, Gdiplus::ARGB color) {
  auto* swatch = Create<Vok::CColorButton>(L"CColorButton", id, rect);
  swatch->SetColor(Rgb(color));
  return swatch;
}

void Builder::AddSwatchRow(UINT first_id, CRect area, int pitch, int checked) {
  constexpr int kMargin = 4;
  constexpr int kLargest = 28;
  // Leaves at least 6 pixels between swatches, so `pitch` must be above 6. A pitch of 30 gives a
  // side of 24, and `top` becomes 4 + (28 - 24) / 2 = 6, which centres the row on the paper.
  const int side = std::min(kLargest, pitch - 6);
  const int count = static_cast<int>(std::size(kSwatches));
  AddPaper(At(area, 0, 0, 2 * kMargin + (count - 1) * pitch + side, 2 * kMargin + kLargest));
  for (int i = 0; i < count; ++i) {
    const int top = kMargin + (kLargest - side) / 2;
    AddSwatch(first_id + i, At(area, kMargin + i * pitch, top, side, side), kSwatches[i])
        ->SetCheck(i == checked);
  }
}

}  // namespace gallery
