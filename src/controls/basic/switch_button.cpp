#include <vok/basic/switch_button.h>

#include "core/drawing.h"

namespace Vok {

CSwitchButton::CSwitchButton(VObject* parent, UINT id, CRect rect, int visible, int enabled)
    : ButtonBase(parent, id, rect, L"", visible, enabled) {
  hand_cursor_ = false;
  tab_stop_ = 1;
}

int CSwitchButton::SetImage(LPCWSTR on_file, LPCWSTR off_file, int frames) {
  on_ = detail::ImageStrip::FromSkin(on_file, frames);
  off_ = detail::ImageStrip::FromSkin(off_file, frames);
  SetImageCount(frames);
  return 1;
}

int CSwitchButton::SetCheck(int check) {
  const bool look_changed = state_.Rest();
  if (!SetAndRepaint(check_, check)) {
    ShowState(look_changed);
  }
  return check;
}

void CSwitchButton::SetControlEnabled(int enabled) {
  held_ = held_ && enabled;
  ButtonBase::SetControlEnabled(enabled);
}

int CSwitchButton::OnControlMouseMove(UINT flags, CPoint point) {
  return held_ ? 0 : ButtonBase::OnControlMouseMove(flags, point);
}

int CSwitchButton::OnControlLButtonDown(UINT, CPoint point) {
  if (!enabled_ || !Contains(point)) {
    return 0;
  }
  held_ = true;
  const bool changed = state_.Set(detail::kHover);
  if (changed) {
    Repaint();
  }
  return changed;
}

int CSwitchButton::OnControlLButtonUp(UINT, CPoint point) {
  const bool was_held = std::exchange(held_, false);
  if (!Contains(point)) {
    return ShowState(state_.Rest());
  }
  if (!was_held) {
    return 0;
  }
  check_ = !check_;
  Notify(NOTIFY_CLICK, 0, check_);
  Repaint();
  return 1;
}

void CSwitchButton::DrawColumn(Gdiplus::Graphics& g, int column, CRect cell) {
  const detail::ImageStrip& strip = check_ == 1 ? on_ : off_;
  strip.DrawFrame(g, column, AtLeftMiddle(strip.frame_size(), cell));
}

}  // namespace Vok
