#include <vok/menu.h>

#include <utility>

#include "core/drawing.h"
#include "core/text_style.h"

namespace Vok {
namespace {

constexpr Gdiplus::ARGB kGrey = 0xFF808788;
constexpr float kOutlineWidth = 2;

enum Column { kNormalColumn, kHoverColumn, kDownColumn, kDisabledColumn, kColumnCount };

}  // namespace

MenuItem::MenuItem(VObject* parent, UINT id, CRect rect, LPCWSTR title, int visible, int enabled)
    : VControlFont(parent, id, rect, title, visible, enabled, /*response=*/1) {
  image_count_ = 3;
  face_ = L"AlibabaPuHuiTi-Regular";
  font_size_ = 9;
  text_color_ = kGrey;
}

MenuItem::~MenuItem() {
  if (popup_menu_ && popup_menu_->GetSafeHwnd()) {
    popup_menu_->CloseWindow();
  }
}

LPCWSTR MenuItem::GetClassNameW() const {
  return L"MenuItem";
}

void MenuItem::SetPopupMenu(MenuWnd* menu) {
  popup_menu_ = menu;
}

void MenuItem::SetControlEnabled(int enabled) {
  if (enabled == enabled_) {
    return;
  }
  enabled_ = enabled;
  held_ = false;
  if (enabled) {
    state_ = CheckState();
  } else {
    state_ = checkable_ && check_ ? State::kCheckedDisabled : State::kDisabled;
  }
  Repaint();
}

int MenuItem::SetCheck(int check) {
  if (!checkable_) {
    return 0;
  }
  if (IsEnabled()) {
    const bool changed = check != check_;
    check_ = check;
    state_ = CheckState();
    ShowState(changed);
  }
  return check_;
}

void MenuItem::SetControlCheck(int check) {
  check_ = check;
  state_ = CheckState();
  RepaintCached();
}

int MenuItem::ColumnOf(State state) {
  switch (state) {
    case State::kHover:
    case State::kCheckedHover:
      return kHoverColumn;
    case State::kDown:
      return kDownColumn;
    case State::kDisabled:
    case State::kCheckedDisabled:
      return kDisabledColumn;
    default:
      return kNormalColumn;
  }
}

void MenuItem::DrawControl(HDC& dc, CRect) {
  PaintColumns(dc, kColumnCount, ColumnOf(state_),
               [&](Gdiplus::Graphics& g, int column, CRect cell) {
                 if (column == kHoverColumn || column == kDownColumn) {
                   Outline(g, Inset(cell, 1), kGrey, kOutlineWidth);
                 }
                 cell.left += text_indent_;
                 g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
                 detail::TextStyle(*this)
                     .Hint(Gdiplus::TextRenderingHintAntiAlias)
                     .Align(DT_LEFT, vertical_alignment_)
                     .Draw(g, title_, cell);
               });
}

int MenuItem::ChangeState(State state) {
  return ShowState(std::exchange(state_, state) != state);
}

int MenuItem::OnControlMouseMove(UINT, CPoint point) {
  if (!IsEnabled() || held_) {
    return 0;
  }
  if (Contains(point)) {
    return ChangeState(HoverState());
  }
  return ChangeState(checkable_ ? CheckState() : State::kNormal);
}

int MenuItem::OnControlLButtonDown(UINT, CPoint point) {
  if (!IsEnabled() || !Contains(point)) {
    return 0;
  }
  held_ = true;
  if (!checkable_) {
    return ChangeState(State::kDown);
  }
  const int changed = ChangeState(HoverState());
  Notify(NOTIFY_KEY_CHECK, static_cast<WPARAM>(check_), 1);
  return changed;
}

int MenuItem::OnControlLButtonUp(UINT, CPoint point) {
  const bool was_held = std::exchange(held_, false);
  if (!IsEnabled()) {
    return 0;
  }
  if (!Contains(point)) {
    return ChangeState(CheckState());
  }
  const int changed = ChangeState(HoverState());
  if (checkable_ && was_held) {
    check_ = !group_name_.IsEmpty() || !check_;
  } else if (!checkable_ && changed) {
    Notify(NOTIFY_CLICK);
  }
  return changed;
}

}  // namespace Vok
