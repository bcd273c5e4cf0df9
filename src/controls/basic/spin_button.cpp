#include <vok/basic/spin_button.h>
#include <vok/paint_manager.h>

#include <cwchar>

#include "controls/common/spin_arrows.h"
#include "core/drawing.h"
#include "core/text_style.h"

namespace Vok {
namespace {

constexpr int kArrowMargin = 4;
constexpr int kFrameCorner = 6;
constexpr Gdiplus::ARGB kTextColor = 0xFE050505;
constexpr Gdiplus::ARGB kFocusColor = 0xFE3399FF;
constexpr int kFocusHeight = 14;

}  // namespace

VSpinButton::VSpinButton(VObject* parent, UINT id, CRect rect, int visible, int enabled)
    : VPanel(parent, id, rect, visible), state_(enabled != 0) {
  enabled_ = enabled;
  text_color_ = kTextColor;
}

void VSpinButton::InitControl(PaintManager* manager) {
  VPanel::InitControl(manager);
  MakeArrow(up_, spin::kUpId, spin::kUpImage);
  MakeArrow(down_, spin::kDownId, spin::kDownImage);
  SetControlRect(GetRect());
}

void VSpinButton::MakeArrow(Arrow& arrow, UINT id, LPCWSTR file) {
  if (arrow.button) {
    RemoveControl(arrow.button.get());
  }
  auto* button =
      dynamic_cast<VControlFont*>(CreateControl(L"CImageButton", id, {}, L"", 1, enabled_));
  arrow = {button, {}};
  if (button && button->SetImage(file, detail::kLookCount)) {
    arrow.size = GetManager()->AddImgResInfo(file, detail::kLookCount)->strip.frame_size();
  }
}

void VSpinButton::SetControlRect(CRect rect) {
  // The buttons are not measured as a panel's content is: a spin box never scrolls.
  PlaceScrollBars(rect);
  const int right = rect.right - kArrowMargin;
  const int middle = rect.top + rect.Height() / 2;
  if (up_.button) {
    up_.button->SetRect(CRect({right - up_.size.cx, middle - up_.size.cy}, up_.size));
  }
  if (down_.button) {
    down_.button->SetRect(CRect({right - down_.size.cx, middle}, down_.size));
  }
}

void VSpinButton::SetControlEnabled(int enabled) {
  const bool changed = enabled != enabled_;
  VPanel::SetControlEnabled(enabled);
  ShowState(changed && state_.Enable(enabled != 0));
}

int VSpinButton::SetControlFocus(int focus) {
  if (!enabled_) {
    focused_ = focused_ && focus;
    return 0;
  }
  SetAndRepaint(focused_, focus);
  return 1;
}

void VSpinButton::SetRange(int min, int max) {
  min_ = min;
  max_ = max;
}

void VSpinButton::Enter(int value) {
  SetCurValue(value);
  Notify(NOTIFY_VALUE_CHANGED);
}

void VSpinButton::Step(bool up) {
  Enter(spin::Stepped(value_, up, min_, max_));
}

void VSpinButton::CalcValue(int digit) {
  const CString text = CString::Formatted(L"%d%d", value_, digit);
  const long long typed =
      text.GetLength() > limit_length_ ? digit : std::wcstoll(text, nullptr, 10);
  Enter(typed > max_ ? min_ : typed < min_ ? max_ : static_cast<int>(typed));
}

LRESULT VSpinButton::OnMessage(UINT id, UINT code, WPARAM, LPARAM) {
  if (!spin::IsArrowClick(id, code)) {
    return 0;
  }
  Step(id == spin::kUpId);
  return 1;
}

int VSpinButton::OnControlKeyDown(UINT key, UINT, UINT) {
  if (!focused_ || !enabled_) {
    return 0;
  }
  if (key >= '0' && key <= '9') {
    CalcValue(static_cast<int>(key - '0'));
  } else if (key >= VK_NUMPAD0 && key <= VK_NUMPAD9) {
    CalcValue(static_cast<int>(key - VK_NUMPAD0));
  } else if (key == VK_UP || key == VK_ADD || key == VK_DOWN || key == VK_SUBTRACT) {
    Step(key == VK_UP || key == VK_ADD);
  } else if (key == VK_BACK) {
    if (value_ != 0) {
      Enter(std::max(value_ / 10, 0));
    }
  } else {
    return key == VK_LEFT || key == VK_RIGHT;
  }
  return 1;
}

int VSpinButton::OnControlMouseMove(UINT, CPoint point) {
  return ShowState(state_.Move(Contains(point)));
}

int VSpinButton::OnControlLButtonDown(UINT, CPoint point) {
  return ShowState(Contains(point) && state_.Press());
}

int VSpinButton::OnControlLButtonUp(UINT, CPoint point) {
  return ShowState(state_.Release(Contains(point)));
}

void VSpinButton::DrawControl(HDC& dc, CRect) {
  const auto render = [&](Gdiplus::Graphics& g, int column, CRect cell) {
    image_.DrawNineSlice(g, column, cell, kFrameCorner);
    if (focused_) {
      const int top = cell.Height() / 2 - kFocusHeight / 2;
      Fill(g, RectAt(cell.left + 5, top, std::max(cell.Width() - 28, 0), kFocusHeight),
           kFocusColor);
    }
    title_.Format(L"%d", value_);
    detail::TextStyle(*this)
        .Align(DT_LEFT, DT_VCENTER)
        .Color(column == detail::kDisabled ? detail::kDisabledText : text_color_)
        .Draw(g, title_, RectAt(cell.left + 4, 0, cell.Width() - 18, cell.Height()));
  };
  PaintColumns(dc, detail::kLookCount, state_.look(), render);
}

}  // namespace Vok
