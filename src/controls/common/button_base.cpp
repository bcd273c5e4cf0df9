#include <vok/detail/button_base.h>

#include "core/cursor.h"

namespace Vok::detail {

ButtonBase::ButtonBase(VObject* parent, UINT id, CRect rect, LPCWSTR title, int visible,
                       int enabled)
    : VControlFont(parent, id, rect, title, visible, enabled, 1), state_(enabled != 0) {}

void ButtonBase::DrawControl(HDC& dc, CRect) {
  PaintColumns(dc, kLookCount, state_.look(),
               [&](Gdiplus::Graphics& g, int column, CRect cell) { DrawColumn(g, column, cell); });
}

void ButtonBase::SetControlEnabled(int enabled) {
  if (enabled_.exchange(enabled) != enabled) {
    ShowState(state_.Enable(enabled != 0));
  }
}

int ButtonBase::OnControlMouseMove(UINT, CPoint point) {
  if (!enabled_ || state_.down()) {
    return 0;
  }
  const bool inside = Contains(point);
  if (hand_cursor_) {
    inside ? ShowHandPointer() : ShowArrowPointer();
  }
  return ShowState(state_.Move(inside));
}

int ButtonBase::OnControlLButtonDown(UINT, CPoint point) {
  if (!enabled_ || !Contains(point)) {
    return 0;
  }
  if (hand_cursor_) {
    ShowHandPointer();
  }
  const bool changed = state_.Press();
  Notify(NOTIFY_PRESS);
  return ShowState(changed);
}

int ButtonBase::OnControlLButtonUp(UINT, CPoint point) {
  const bool inside = Contains(point);
  const bool clicked = inside && state_.down();
  const int changed = ShowState(state_.Release(inside));
  if (clicked) {
    Notify(NOTIFY_CLICK);
  }
  return changed;
}

int ButtonBase::ShowState(bool changed) {
  if (changed) {
    RepaintCached();
  }
  return changed;
}

}  // namespace Vok::detail
