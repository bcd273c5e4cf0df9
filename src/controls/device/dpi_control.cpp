#include <vok/device/dpi_control.h>

#include "core/drawing.h"
#include "core/text_style.h"

namespace Vok {
namespace {

constexpr UINT kCheckId = 30;
constexpr UINT kColorId = 31;
constexpr LPARAM kFromCheck = 1;
constexpr LPARAM kFromColor = 2;

constexpr int kTitleTop = 10;
constexpr int kLineHeight = 20;
constexpr int kPlateSide = 22;
constexpr int kPlateTop = 35;
constexpr int kPlateBottom = 5;
constexpr int kPlateCorner = 4;
constexpr int kCheckTop = 30;
constexpr int kCheckWidth = 24;
constexpr int kSwatchWidth = 20;
constexpr Gdiplus::ARGB kCurrentValueColor = 0xFECA5180;

template <class Button>
Button* AddChecked(VPanel& stage, LPCWSTR class_name, UINT id) {
  auto* button = dynamic_cast<Button*>(stage.CreateControl(class_name, id, {}, L"", 1, 1));
  if (button) {
    button->SetCheck(1);
  }
  return button;
}

}  // namespace

DPIControl::DPIControl(VObject* parent, UINT id, CRect rect, int visible)
    : VPanel(parent, id, rect, visible) {}

void DPIControl::InitControl(PaintManager* manager) {
  // A host may call this without SetManager, and the check box needs the manager for its image.
  if (manager != GetManager()) {
    SetManager(manager);
    return;
  }
  VPanel::InitControl(manager);
  if (!check_button_) {
    check_button_ = AddChecked<CCheckButton>(*this, L"CCheckButton", kCheckId);
  }
  if (check_button_) {
    check_button_->SetImage(L"btn_checkbox.png", 8);
  }
  // The swatch gets no image, as it would show that in place of its colour.
  if (!color_button_) {
    color_button_ = AddChecked<CColorButton>(*this, L"CColorButton", kColorId);
  }
  SetControlRect(GetRect());
}

void DPIControl::SetControlRect(CRect rect) {
  VControl::SetControlRect(rect);
  if (check_button_) {
    check_button_->SetRect({rect.left, rect.top + kCheckTop, rect.left + kCheckWidth, rect.bottom});
  }
  if (color_button_) {
    color_button_->SetRect(
        {rect.right - kSwatchWidth, rect.top + kPlateTop, rect.right, rect.bottom - kPlateBottom});
  }
}

LRESULT DPIControl::OnMessage(UINT id, UINT code, WPARAM wparam, LPARAM lparam) {
  if (id == kCheckId || id == kColorId) {
    Notify(code, 0, id == kCheckId ? kFromCheck : kFromColor);
  }
  return VPanel::OnMessage(id, code, wparam, lparam);
}

void DPIControl::SetColor(COLORREF color) {
  color_ = color;
  if (color_button_) {
    color_button_->SetColor(color);
  }
}

int DPIControl::SetCheck(int check) {
  if (std::exchange(check_, check) != check) {
    // The check box reaches over the edge of the plate, and has that edge in its cached picture.
    if (check_button_) {
      check_button_->SetUpdate(0, 0);
    }
    RepaintCached();
  }
  return 1;
}

int DPIControl::ResetGroupCheck() {
  for (VControl* sibling : Siblings()) {
    auto* stage = dynamic_cast<DPIControl*>(sibling);
    if (stage && stage != this && stage->IsClass(DPIControl::GetClassNameW()) &&
        stage->group_ == group_) {
      stage->SetCheck(0);
    }
  }
  return GetParantObject() != nullptr;
}

int DPIControl::OnControlLButtonDown(UINT, CPoint point) {
  if (enabled_ && Contains(point)) {
    SetCheck(1);
    ResetGroupCheck();
  }
  return 0;
}

void DPIControl::DrawControl(HDC& dc, CRect) {
  PaintColumns(dc, 2, check_ != 0, [&](Gdiplus::Graphics& g, int current, CRect cell) {
    const CRect plate(cell.left + kPlateSide, kPlateTop, cell.right - kPlateSide,
                      cell.bottom - kPlateBottom);
    image_.DrawNineSlice(g, current, plate, kPlateCorner);
    if (title_.IsEmpty()) {
      return;
    }
    const detail::TextStyle style = detail::TextStyle(*this).Size(font_size_ - 2).Centered();
    style.Draw(g, title_, RectAt(cell.left, kTitleTop, cell.Width(), kLineHeight));
    style.Color(current ? kCurrentValueColor : text_color_)
        .Draw(g, CString::Formatted(L"%d", dpi_),
              RectAt(plate.left, plate.top, plate.Width(), kLineHeight));
  });
}

}  // namespace Vok
