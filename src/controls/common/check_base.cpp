#include <vok/detail/check_base.h>

namespace Vok::detail {

CheckBase::CheckBase(VObject* parent, UINT id, CRect rect, LPCWSTR title, int visible, int enabled)
    : ButtonBase(parent, id, rect, title, visible, enabled) {
  tab_stop_ = 1;
  image_count_ = 2 * kLookCount;
}

int CheckBase::SetCheck(int check) {
  if (!enabled_) {
    return check_;
  }
  const ControlPin pin(this);
  const int column = ShownColumn();
  const bool changed = check != check_;
  StoreCheck(check);
  if (changed) {
    OnCheckSet();
  }
  ShowState(changed || ShownColumn() != column);
  return check_;
}

void CheckBase::StoreCheck(int check) {
  check_ = check;
  state_.Rest();
}

int CheckBase::SetControlFocus(int focus) {
  ButtonBase::SetControlFocus(focus);
  if (!visible_ || !enabled_) {
    takes_space_ = takes_space_ && focus;
    return 0;
  }
  takes_space_ = focus != 0;
  Repaint();
  return 1;
}

void CheckBase::SetControlEnabled(int enabled) {
  held_ = held_ && enabled;
  ButtonBase::SetControlEnabled(enabled);
}

int CheckBase::SetImage(UINT resource_id, CString resource_type, int frames) {
  return image_repaints_ ? ButtonBase::SetImage(resource_id, resource_type, frames)
                         : TakeImage(resource_id, resource_type, frames);
}

int CheckBase::SetImage(LPCWSTR file, int frames) {
  return image_repaints_ ? ButtonBase::SetImage(file, frames) : TakeImage(file, frames);
}

int CheckBase::OnControlMouseMove(UINT, CPoint point) {
  return enabled_ && !held_ && ShowLook(Contains(point) ? kHover : kNormal);
}

int CheckBase::OnControlLButtonDown(UINT, CPoint point) {
  if (!enabled_ || !Contains(point)) {
    return 0;
  }
  held_ = true;
  takes_space_ = takes_space_ || check_;
  return ShowLook(kDown);
}

int CheckBase::OnControlLButtonUp(UINT, CPoint point) {
  const int column = ShownColumn();
  const bool inside = Contains(point);
  if (std::exchange(held_, false) && inside) {
    check_ = NextCheck();
    OnCheckSet();
    Notify(NOTIFY_CLICK);
  }
  // Either column may be on the screen now: the host can have repainted us in its handler.
  const int column_after_click = ShownColumn();
  state_.Release(inside);
  return ShowState(ShownColumn() != column || ShownColumn() != column_after_click);
}

int CheckBase::OnControlKeyDown(UINT key, UINT repeat, UINT modifiers) {
  const bool space = takes_space_ && key == VK_SPACE && modifiers == 0;
  if (!space && !ButtonBase::OnControlKeyDown(key, repeat, modifiers)) {
    return 0;
  }
  Notify(NOTIFY_KEY_CHECK, 0, SetCheck(NextCheck()));
  return 1;
}

// Two looks may share a column, and going from one to the other is then no change.
int CheckBase::ShowLook(Look look) {
  const int column = ShownColumn();
  state_.Set(look);
  return ShowState(ShownColumn() != column);
}

void GroupButton::SetControlCheck(int check) {
  StoreCheck(check);
  RepaintCached();
}

int GroupButton::ResetGroupCheck() {
  if (!GetParantObject()) {
    return 0;
  }
  for (VControl* sibling : Siblings()) {
    auto* member = dynamic_cast<GroupButton*>(sibling);
    if (member && member != this && member->IsClass(GetClassNameW()) && member->group_ == group_ &&
        (!spares_inactive_ || (member->IsVisible() && member->IsEnabled()))) {
      member->SetControlCheck(0);
    }
  }
  return 1;
}

}  // namespace Vok::detail
