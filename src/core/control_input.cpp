// VControl: the way of an event down to a child or to the control's own hook.
#include <vok/control.h>
#include <vok/paint_manager.h>

#include "core/control_tree.h"
#include "core/cursor.h"

namespace Vok {

using detail::ControlPin;

/// A mouse event inside one control, which stays pinned while the event lasts.
class VControl::MouseEvent {
 public:
  MouseEvent(VControl& control, UINT flags, CPoint point)
      : pin_(&control),
        wanted_(control.visible_ && control.responds_),
        flags_(flags),
        raw_(point),
        shifted_(point) {
    if (wanted_) {
      control.OnMousePointChange(shifted_);
    }
  }

  bool wanted() const { return wanted_; }
  CPoint point() const { return shifted_; }

  /// Scroll bars do not move with the content, so they get the point as it came.
  CPoint PointFor(const VControl& child) const {
    return child.id_ == kVerticalScrollId || child.id_ == kHorizontalScrollId ? raw_ : shifted_;
  }
  bool Hits(VControl& child) const { return child.PtInRect(PointFor(child)); }
  bool SendTo(VControl& child, MouseHandler dispatch) const {
    return (child.*dispatch)(flags_, PointFor(child)) != 0;
  }

  /// A child that does not take double clicks gets a second press.
  bool SendDoubleClickTo(VControl& child, MouseHandler double_click, MouseHandler press) const {
    const ControlPin pin(&child);
    return SendTo(child, double_click) || (pin && !child.double_click_ && SendTo(child, press));
  }

 private:
  ControlPin pin_;
  bool wanted_;
  UINT flags_;
  CPoint raw_;
  CPoint shifted_;
};

int VControl::OnMouseMove(UINT flags, CPoint point) {
  const MouseEvent event(*this, flags, point);
  if (!event.wanted()) {
    return 0;
  }
  VControl* const old_hover = HoverChild();
  if (old_hover) {
    const bool still_over = event.Hits(*old_hover) &&
                            old_hover->OnCheckMouseResponse(flags, event.PointFor(*old_hover));
    if (still_over || pressed_) {
      return event.SendTo(*old_hover, &VControl::OnMouseMove);
    }
  }
  hover_child_ = nullptr;

  OfferTooltip(flags, point);
  OnControlSetCursor(flags, event.point());
  int result = OnControlMouseMove(flags, event.point());
  if (pressed_) {
    return result;
  }
  for (VControl* child : children_.controls.Walk()) {
    if (event.SendTo(*child, &VControl::OnMouseMove)) {
      result = 1;
      if (event.Hits(*child)) {
        hover_child_ = child;
      }
    }
  }
  return hover_child_ || old_hover ? 1 : result;
}

void VControl::OfferTooltip(UINT flags, CPoint point) {
  if (tooltip_.IsEmpty() || !Contains(point) || !OnCheckMouseResponse(flags, point)) {
    return;
  }
  PaintManager* manager = GetManager();
  if (manager && manager->GetTooltipCtrlID() != static_cast<int>(id_)) {
    SetTooltip(tooltip_, GetRect());
  }
}

int VControl::Press(UINT flags, CPoint point, MouseHandler dispatch, MouseHandler hook) {
  const MouseEvent event(*this, flags, point);
  if (!event.wanted()) {
    return 0;
  }
  pressed_ = Contains(point);
  for (VControl* child : children_.controls.Walk()) {
    if (event.Hits(*child) && child->visible_ && child->enabled_ && child->responds_) {
      hover_child_ = child;
    }
  }
  if (VControl* child = HoverChild()) {
    return event.SendTo(*child, dispatch);
  }
  if (PaintManager* manager = GetManager()) {
    manager->SetFocusControl(this);
  }
  // Taking the focus commits an open editor, and the host may answer that by removing us.
  return lifetime_.ended() ? 1 : (this->*hook)(flags, event.point());
}

int VControl::Release(UINT flags, CPoint point, MouseHandler dispatch, MouseHandler hook) {
  const MouseEvent event(*this, flags, point);
  if (!event.wanted()) {
    return 0;
  }
  pressed_ = 0;
  VControl* child = HoverChild();
  return child ? event.SendTo(*child, dispatch) : (this->*hook)(flags, event.point());
}

int VControl::OnLButtonDown(UINT flags, CPoint point) {
  return Press(flags, point, &VControl::OnLButtonDown, &VControl::OnControlLButtonDown);
}

int VControl::OnRButtonDown(UINT flags, CPoint point) {
  return Press(flags, point, &VControl::OnRButtonDown, &VControl::OnControlRButtonDown);
}

int VControl::OnLButtonUp(UINT flags, CPoint point) {
  return Release(flags, point, &VControl::OnLButtonUp, &VControl::OnControlLButtonUp);
}

int VControl::OnRButtonUp(UINT flags, CPoint point) {
  return Release(flags, point, &VControl::OnRButtonUp, &VControl::OnControlRButtonUp);
}

int VControl::OnLButtonDblClk(UINT flags, CPoint point) {
  const MouseEvent event(*this, flags, point);
  if (!event.wanted()) {
    return 0;
  }
  pressed_ = Contains(point) && detail::ControlTree::TakesDoubleClickAsPress(*this);
  if (VControl* child = HoverChild()) {
    return event.SendDoubleClickTo(*child, &VControl::OnLButtonDblClk, &VControl::OnLButtonDown);
  }
  CPoint at = event.point();
  if (!double_click_) {
    return OnControlLButtonDown(flags, at);
  }
  if (notify_double_click_ && Contains(point)) {
    Notify(NOTIFY_DBLCLK, flags, reinterpret_cast<LPARAM>(&at));
  }
  return lifetime_.ended() ? 1 : OnControlLButtonDblClk(flags, at);
}

int VControl::OnRButtonDblClk(UINT flags, CPoint point) {
  const MouseEvent event(*this, flags, point);
  if (!event.wanted()) {
    return 0;
  }
  pressed_ = 0;
  if (VControl* child = HoverChild()) {
    return event.SendDoubleClickTo(*child, &VControl::OnRButtonDblClk, &VControl::OnRButtonDown);
  }
  return double_click_ ? OnControlRButtonDblClk(flags, event.point())
                       : OnControlRButtonDown(flags, event.point());
}

int VControl::OnScroll(int bar, UINT down, CPoint point) {
  if (!visible_ || !responds_ || !enabled_) {
    return 0;
  }
  const ControlPin pin(this);
  VControl* hover = HoverChild();
  if (hover && hover->PtInRect(point) && hover->OnCheckMouseResponse(down, point)) {
    return hover->OnScroll(bar, down, point);
  }
  if (!PtInRect(point)) {
    return 0;
  }
  if (OnControlScroll(bar, down, point)) {
    return 1;
  }
  for (VControl* child : children_.controls.Walk()) {
    if (child->PtInRect(point) && child->OnScroll(bar, down, point)) {
      return 1;
    }
  }
  return 0;
}

int VControl::OnKeyDown(UINT key, UINT repeat, UINT modifiers) {
  if (!visible_ || !responds_) {
    return 0;
  }
  const ControlPin pin(this);
  const detail::ControlWalk children = children_.controls.Walk();
  for (VControl* child : children) {
    if (child->focused_) {
      return child->OnKeyDown(key, repeat, modifiers);
    }
  }
  if (VControl* hover = HoverChild(); hover && hover->OnKeyDown(key, repeat, modifiers)) {
    return 1;
  }

  bool taken = !pin || OnControlKeyDown(key, repeat, modifiers);
  for (VControl* child : children) {
    taken = taken || child->OnKeyDown(key, repeat, modifiers);
  }
  if (notify_keys_) {
    Notify(NOTIFY_KEYDOWN, key, modifiers);
  }
  return taken;
}

int VControl::OnKeyUp(UINT, UINT, UINT) {
  return 0;
}

int VControl::OnTimer() {
  const ControlPin pin(this);
  int result = OnControlTimer();
  for (VControl* child : children_.controls.Walk()) {
    if (child->run_timer_ && child->visible_ && child->OnTimer()) {
      result = 1;
    }
  }
  return result;
}

int VControl::OnControlSetCursor(UINT, CPoint point) {
  if (!cursor_ || !Contains(point)) {
    return 0;
  }
  ShowPointer(cursor_);
  return 1;
}

int VControl::OnControlKeyDown(UINT key, UINT, UINT modifiers) {
  return hotkey_ != 0 && key == hotkey_ && modifiers == hotkey_modifiers_;
}

int VControl::OnMousePointChange(CPoint&) {
  return 0;
}
int VControl::OnCheckMouseResponse(UINT, CPoint) {
  return 1;
}
int VControl::OnControlTimer() {
  return 0;
}
int VControl::OnControlMouseMove(UINT, CPoint) {
  return 0;
}
int VControl::OnControlLButtonDown(UINT, CPoint) {
  return 0;
}
int VControl::OnControlLButtonUp(UINT, CPoint) {
  return 0;
}
int VControl::OnControlLButtonDblClk(UINT, CPoint) {
  return 0;
}
int VControl::OnControlScroll(int, UINT, CPoint) {
  return 0;
}
int VControl::OnControlRButtonDown(UINT, CPoint) {
  return 0;
}
int VControl::OnControlRButtonUp(UINT, CPoint) {
  return 0;
}
int VControl::OnControlRButtonDblClk(UINT, CPoint) {
  return 0;
}

}  // namespace Vok
