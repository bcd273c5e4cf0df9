#include <vok/basic/color_picker.h>
#include <vok/basic/edit.h>
#include <vok/basic/group_button.h>
#include <vok/basic/palette.h>
#include <vok/basic/spin_button.h>

#include <cwchar>
#include <cwctype>

namespace Vok {
namespace {

enum ChildId : UINT {
  kPaletteId = 620,
  kChosenId = 622,
  kFirstSwatchId = 631,
  kLastSwatchId = 638,
  kFirstLabelId = 650,
  kRedId = 654,
  kBlueId = 656,
  kHexId = 657,
};

constexpr COLORREF kPresets[] = {0x001B55, 0x23A2F9, 0x31FEFE, 0x29FF4C,
                                 0xFEFF50, 0xFC1517, 0x7F007C, 0xFC00F7};
constexpr COLORREF kPrimaries[] = {0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF,
                                   0xFF00FF, 0xFFFF00, 0xFFFFFF};
constexpr int kPrimaryCount = std::size(kPrimaries);
constexpr LPCWSTR kLabels[] = {L"R", L"G", L"B", L"#"};
constexpr COLORREF kFirstChosenColor = 0x00E1FF;
constexpr COLORREF kHexBackColor = 0xDADADA;
constexpr int kHexFontSize = 12;
constexpr int kHexDigits = 6;

// Positions are relative to the panel.
constexpr CRect kFirstSwatch(0, 5, 20, 25);
constexpr int kSwatchPitch = 25;
constexpr int kRowPitch = 28;
constexpr CRect kLabelInRow(235, 0, 255, 24);
constexpr CRect kFieldInRow(260, 0, 320, 24);
// The chosen colour and the rows start out in other places than SetControlRect gives them.
constexpr CRect kInitialChosen(235, 27, 285, 102);
constexpr int kInitialFirstRow = 52;
constexpr CRect kChosen(235, 5, 320, 57);
constexpr int kFirstRow = 62;

/// A child without a place yet. Null if a derived panel's factory makes something else of the name.
template <class Control>
Control* MakeChild(VPanel& panel, LPCWSTR class_name, UINT id) {
  return dynamic_cast<Control*>(panel.CreateControl(class_name, id, {}, L"", 1, 1));
}

void Place(VControl* child, const CRect& rect) {
  if (child) {
    child->SetRect(rect);
  }
}

/// Each pair of characters counts as far as it is hexadecimal.
COLORREF ParseHexColor(const CString& text) {
  const auto pair = [&](int at) {
    return std::iswxdigit(text[at]) ? std::wcstoul(text.Mid(at, 2), nullptr, 16) : 0;
  };
  return RGB(pair(0), pair(2), pair(4));
}

}  // namespace

namespace detail {

bool SwatchPanel::NeedsChildren(PaintManager* manager) {
  if (swatches_.empty()) {
    VPanel::InitControl(manager);
    return true;
  }
  for (const ControlList* list : {&children_.areas, &children_.controls}) {
    for (VControl* child : list->Walk()) {
      child->SetManager(manager);
    }
  }
  return false;
}

void SwatchPanel::MakeSwatches(std::span<const COLORREF> colors, CSize step) {
  step_ = step;
  UINT id = kFirstSwatchId;
  for (const COLORREF color : colors) {
    auto* swatch = MakeChild<CColorButton>(*this, L"CColorButton", id++);
    if (swatch) {
      swatch->SetColor(color);
      swatch->SetGroupName(L"clr_palette_group");
    }
    swatches_.emplace_back(swatch);
  }
  PlaceSwatches();
}

void SwatchPanel::PlaceSwatches() {
  CRect rect = kFirstSwatch + GetRect().TopLeft();
  for (const auto& swatch : swatches_) {
    Place(swatch.get(), rect);
    rect.OffsetRect(step_);
  }
}

CColorButton* SwatchPanel::Swatch(int index) const {
  return index >= 0 && index < std::ssize(swatches_) ? swatches_[index].get() : nullptr;
}

int SwatchPanel::ChosenSwatch(UINT id, UINT code) const {
  if (code != NOTIFY_PRESS || id < kFirstSwatchId || id > kLastSwatchId) {
    return -1;
  }
  for (int index = 0; index < std::ssize(swatches_); ++index) {
    if (CColorButton* swatch = Swatch(index); swatch && swatch->GetCheck()) {
      return swatch->GetColor() != 0 ? index : -1;
    }
  }
  return -1;
}

}  // namespace detail

CColorPalette::CColorPalette(VObject* parent, UINT id, CRect rect, int visible)
    : SwatchPanel(parent, id, rect, visible) {}

void CColorPalette::InitControl(PaintManager* manager) {
  if (!NeedsChildren(manager)) {
    return;
  }
  MakeSwatches(kPresets, {kSwatchPitch, 0});
  palette_ = MakeChild<VPalette>(*this, L"VPalette", kPaletteId);
  SetThumbImage(L"img_palette_thumb.png");
  if ((chosen_ = MakeChild<CColorButton>(*this, L"CColorButton", kChosenId))) {
    chosen_->SetColor(kFirstChosenColor);
    chosen_->SetGroupName(L"clr_sel_group");
    chosen_->SetCheck(1);
  }
  for (UINT i = 0; i < labels_.size(); ++i) {
    labels_[i] =
        dynamic_cast<VControlFont*>(CreateArea(L"VText", kFirstLabelId + i, {}, kLabels[i], 1, 1));
  }
  for (UINT i = 0; i < spins_.size(); ++i) {
    if ((spins_[i] = MakeChild<VSpinButton>(*this, L"VSpinButton", kRedId + i))) {
      spins_[i]->SetCurValue(255);
      spins_[i]->SetRange(0, 255);
    }
  }
  if ((hex_field_ = MakeChild<VEdit>(*this, L"VEdit", kHexId))) {
    hex_field_->SetFontWidth(kHexFontSize);
    hex_field_->SetEditBKColor(kHexBackColor);
    hex_field_->SetLimitText(kHexDigits);
  }
  ShowInHexField(GetSelectColor());
  PlaceChildren(kInitialChosen, kInitialFirstRow);
}

void CColorPalette::SetControlRect(CRect rect) {
  PlaceScrollBars(rect);
  PlaceSwatches();
  PlaceChildren(kChosen, kFirstRow);
  Repaint();
}

void CColorPalette::PlaceChildren(const CRect& chosen, int first_row) {
  const CRect rect = GetRect();
  if (palette_) {
    const CRect place(rect.left, rect.top + 27, rect.left + 233, rect.bottom - 4);
    palette_->SetPalletHeight(place.Height() - 2);
    palette_->SetRect(place);
  }
  Place(chosen_.get(), chosen + rect.TopLeft());
  CPoint row(rect.left, rect.top + first_row);
  for (size_t i = 0; i < labels_.size(); ++i, row.y += kRowPitch) {
    Place(labels_[i].get(), kLabelInRow + row);
    Place(Fields()[i], kFieldInRow + row);
  }
}

std::array<VControlFont*, 4> CColorPalette::Fields() const {
  return {spins_[0].get(), spins_[1].get(), spins_[2].get(), hex_field_.get()};
}

void CColorPalette::SetTextColor(Gdiplus::Color color) {
  for (size_t i = 0; i < labels_.size(); ++i) {
    for (VControlFont* child : {labels_[i].get(), Fields()[i]}) {
      if (child) {
        child->SetTextColor(color);
      }
    }
  }
}

int CColorPalette::SetImage(LPCWSTR file, int frames) {
  for (VControlFont* field : Fields()) {
    if (field) {
      field->SetImage(file, frames);
    }
  }
  return 1;
}

COLORREF CColorPalette::GetSelectColor() const {
  return palette_ ? palette_->GetSelectColor() : 0;
}

void CColorPalette::SetSelectColor(COLORREF color) {
  if (palette_) {
    palette_->SetSelectColor(color);
  }
}

int CColorPalette::SetThumbImage(LPCWSTR file) {
  return palette_ ? palette_->SetThumbImage(file) : 0;
}

void CColorPalette::UpdateControlEx(int erase) {
  UpdateControl(erase, 0);
  for (const detail::ControlList* list : {&children_.areas, &children_.controls}) {
    for (VControl* child : list->Walk()) {
      child->UpdateControl(erase, 0);
    }
  }
}

LRESULT CColorPalette::OnMessage(UINT id, UINT code, WPARAM wparam, LPARAM lparam) {
  if (id == kPaletteId && code == NOTIFY_COLOR_CHANGED) {
    const COLORREF color = GetSelectColor();
    ShowInSpins(color);
    ShowInHexField(color);
    SetSelItemColor(color);
    return 1;
  }
  if (id >= kRedId && id <= kBlueId && code == NOTIFY_VALUE_CHANGED) {
    ShowEverywhere(SpinColor());
  } else if (const CColorButton* preset = Swatch(ChosenSwatch(id, code))) {
    ShowEverywhere(preset->GetColor());
  } else if (id == kChosenId && code == NOTIFY_PRESS && chosen_) {
    ShowEverywhere(chosen_->GetColor());
  } else if (id == kHexId && code == NOTIFY_EDIT_CHANGED && hex_field_) {
    const CString text = hex_field_->GetEditText();
    if (text.GetLength() != kHexDigits) {
      return 0;
    }
    const COLORREF color = ParseHexColor(text);
    ShowInSpins(color);
    SetSelectColor(color);
    SetSelItemColor(color);
  }
  return ForwardToParent(id, code, wparam, lparam);
}

COLORREF CColorPalette::SpinColor() const {
  const auto channel = [&](size_t i) { return spins_[i] ? spins_[i]->GetCurValue() : 0; };
  return RGB(channel(0), channel(1), channel(2));
}

void CColorPalette::ShowInSpins(COLORREF color) {
  for (const auto& spin : spins_) {
    if (spin) {
      spin->SetCurValue(LOBYTE(color));
    }
    color >>= 8;
  }
}

void CColorPalette::ShowInHexField(COLORREF color) {
  if (hex_field_) {
    hex_field_->SetTitle(
        CString::Formatted(L"%02X%02X%02X", GetRValue(color), GetGValue(color), GetBValue(color)));
  }
}

void CColorPalette::ShowEverywhere(COLORREF color) {
  ShowInSpins(color);
  SetSelectColor(color);
  ShowInHexField(color);
  SetSelItemColor(color);
}

void CColorPalette::SetSelItemColor(COLORREF color) {
  if (chosen_ && chosen_->GetCheck()) {
    chosen_->SetColor(color);
  }
  Notify(NOTIFY_COLOR_CHANGED, 0, color);
}

CColorSelect::CColorSelect(VObject* parent, UINT id, CRect rect, int visible)
    : SwatchPanel(parent, id, rect, visible) {}

void CColorSelect::InitControl(PaintManager* manager) {
  if (NeedsChildren(manager)) {
    MakeSwatches(kPrimaries, {0, kSwatchPitch});
  }
  if (CColorButton* white = Swatch(kPrimaryCount - 1)) {
    white->SetVisibleBorder(true);
  }
}

void CColorSelect::SetControlRect(CRect rect) {
  PlaceScrollBars(rect);
  PlaceSwatches();
  Repaint();
}

void CColorSelect::SetColorIndex(int index) {
  for (int i = 0; i < kPrimaryCount; ++i) {
    if (CColorButton* swatch = Swatch(i); swatch && (index == i || index == -1)) {
      swatch->SetCheck(index == i);
    }
  }
}

LRESULT CColorSelect::OnMessage(UINT id, UINT code, WPARAM wparam, LPARAM lparam) {
  if (const int index = ChosenSwatch(id, code); index >= 0) {
    Notify(NOTIFY_COLOR_CHANGED, index, Swatch(index)->GetColor());
  }
  return ForwardToParent(id, code, wparam, lparam);
}

}  // namespace Vok
