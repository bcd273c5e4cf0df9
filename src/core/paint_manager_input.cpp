// PaintManager: hover, capture, focus, and the way of mouse and key messages to the controls.
//
// Any call into a control may end with the control gone, or this manager. A pinned control that is
// still there shows that both are; elsewhere the manager watches its own life.
#include <vok/paint_manager.h>

#include <algorithm>

#include "core/control_tree.h"
#include "core/cursor.h"
#include "core/tooltip.h"
#include "core/window_messages.h"

namespace Vok {
namespace {

using detail::ControlPin;
using detail::LifeWatch;

// Handed to the hovered control when the pointer leaves or the window is deactivated, in place of
// a real position.
constexpr CPoint kNowhere(-1, -1);

UINT HeldModifiers() {
  UINT modifiers = 0;
  for (const int key : {VK_MENU, VK_CONTROL, VK_SHIFT}) {
    modifiers |= GetKeyState(key) < 0 ? key : 0;
  }
  return modifiers;
}

bool Accepts(VControl& control, UINT flags, CPoint point) {
  return control.PtInRect(point) && control.OnCheckMouseResponse(flags, point);
}

// Offers an event to `first`, if there is one, and then to each control until one takes it.
template <class Offer>
bool OfferInTurn(VControl* first, const detail::ControlList& controls, const Offer& offer) {
  // The walk starts before `first` is called, because that call may destroy the manager and the
  // list with it.
  const detail::ControlWalk walk = controls.Walk();
  if (first && offer(*first)) {
    return true;
  }
  for (VControl* control : walk) {
    if (offer(*control)) {
      return true;
    }
  }
  return false;
}

}  // namespace

int PaintManager::OnMouseMove(UINT flags, CPoint point) {
  // Tracking is requested once per visit of the pointer. OnMouseLeave clears the flag, so the next
  // move asks again.
  if (!tracking_) {
    tracking_ = TrackMouse(window_);
  }
  // StartDrag may return with the manager destroyed, so nothing here touches a member after it
  // returns true.
  if (drag_armed_ && (flags & MK_LBUTTON) && StartDrag(point)) {
    return 1;
  }

  const PointerScope pointer_scope;
  if (VControl* hover = GetHoverControl()) {
    // While the left button is held, the hovered control gets each move, even one outside its
    // rectangle. Otherwise it keeps the hover only as long as it accepts the point.
    if (tracking_ && (left_pressed_ || Accepts(*hover, flags, point))) {
      hover->OnMouseMove(flags, point);
      return 1;
    }
    ClearTooltip();
  }
  if (left_pressed_) {
    return 1;
  }
  hover_ = nullptr;
  if (!tracking_) {
    return 1;
  }
  const LifeWatch alive = Watch();
  // The move goes to each control, whether or not the point is inside it. Where controls overlap,
  // the last match in walk order becomes the hover. The manager may go during the walk, hence the
  // test of `alive` before writing `hover_`.
  for (VControl* control : children_.controls.Walk()) {
    control->OnMouseMove(flags, point);
    if (alive && control->GetRresponse() && control->PtInRect(point)) {
      hover_ = control;
    }
  }
  return 1;
}

int PaintManager::OnMouseLeave(WPARAM, LPARAM) {
  ClearTooltip();
  tracking_ = false;
  if (!left_pressed_) {
    DropHover(&VControl::OnMouseMove);
  }
  return 1;
}

void PaintManager::DropHover(MouseHandler farewell) {
  // `hover_` is emptied before the call, since the manager may no longer exist after it.
  if (VControl* hover = std::exchange(hover_, nullptr).get()) {
    (hover->*farewell)(0, kNowhere);
  }
}

int PaintManager::OnLButtonDown(UINT flags, CPoint point) {
  // Press also returns true when the manager is destroyed, and then `window_drag_` is not read. A
  // press that no control took on a draggable window is passed on as one on the caption, which
  // lets the system move the window. The capture has to be released first, or the move would not
  // get the mouse.
  if (!Press(flags, point, true) && window_drag_) {
    ReleaseCapture();
    SendMessageW(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(point.x, point.y));
  }
  return 1;
}

int PaintManager::OnRButtonDown(UINT flags, CPoint point) {
  Press(flags, point, false);
  return 1;
}

// Returns whether the press is dealt with, which it also is when it destroyed the manager.
bool PaintManager::Press(UINT flags, CPoint point, bool left) {
  const LifeWatch alive = Watch();
  // A press on anything but the focused control takes the focus away first, even if nothing then
  // accepts the press.
  if (GetFocusControl() != GetHoverControl()) {
    SetFocusControl(nullptr);
    if (!alive) {
      return true;
    }
  }
  const ControlPin target(GetHoverControl());
  if (!target || !target->GetRresponse() || !Accepts(*target.get(), flags, point)) {
    return false;
  }
  if (left) {
    ArmDrag(*target.get());
    // Set before the handler runs, so moves that arrive during the handler already go to the
    // pressed control.
    left_pressed_ = true;
  }
  // Assigned directly, not through SetFocusControl, so SetControlFocus is not called on the
  // control from here.
  focus_ = hover_;
  const int taken =
      left ? target->OnLButtonDown(flags, point) : target->OnRButtonDown(flags, point);
  if (!target) {
    if (alive) {
      left_pressed_ = drag_armed_ = false;  // There is no capture, so the release may never come.
    }
    return true;
  }
  // `hover_` is read again because the handler may have changed it. With the capture taken the
  // press counts as dealt with; otherwise the handler's own answer decides.
  if (!IsCaptured() && hover_ && hover_->OnCheckMouseResponse(flags, point)) {
    SetCapture();
    return true;
  }
  return taken;
}

int PaintManager::OnLButtonUp(UINT flags, CPoint point) {
  return ReleaseButton(flags, point, &VControl::OnLButtonUp);
}

int PaintManager::OnRButtonUp(UINT flags, CPoint point) {
  return ReleaseButton(flags, point, &VControl::OnRButtonUp);
}

// A double click that counts as a press is held like one, so that a release anywhere ends it.
int PaintManager::OnLButtonDblClk(UINT flags, CPoint point) {
  VControl* target = GetHoverControl();
  // Asked before the dispatch, as the control may be gone after it.
  left_pressed_ = target && detail::ControlTree::TakesDoubleClickAsPress(*target);
  const LifeWatch alive = Watch();
  FinishClick(flags, point, &VControl::OnLButtonDblClk);
  if (alive) {
    // FinishClick empties `hover_` if the control cannot respond or the click fell outside it, and
    // an emptied hover ends the hold as well.
    left_pressed_ = left_pressed_ && hover_;
    if (left_pressed_) {
      SetCapture();
    }
  }
  return 1;
}

int PaintManager::OnRButtonDblClk(UINT flags, CPoint point) {
  return FinishClick(flags, point, &VControl::OnRButtonDblClk);
}

int PaintManager::ReleaseButton(UINT flags, CPoint point, MouseHandler dispatch) {
  // Cleared before the capture is given up, because releasing it sends a message to the window,
  // and whatever that sets off should find the button already up.
  left_pressed_ = drag_armed_ = false;
  const LifeWatch alive = Watch();
  GiveUpCapture();
  return alive ? FinishClick(flags, point, dispatch) : 1;
}

int PaintManager::FinishClick(UINT flags, CPoint point, MouseHandler dispatch) {
  const ControlPin target(GetHoverControl());
  if (!target || !target->IsVisible() || !target->GetRresponse()) {
    hover_ = nullptr;
    return 1;
  }
  // Measured before the handler runs, since the handler may move or resize the control. After a
  // release outside, the hover is dropped so that the next move looks for the control under the
  // pointer.
  const bool inside = target->GetRect().PtInRect(point);
  (target.get()->*dispatch)(flags, point);
  if (target && !inside) {
    hover_ = nullptr;
  }
  return 1;
}

HWND PaintManager::SetCapture() {
  const HWND window = GetPaintWnd();
  captured_ = window != nullptr;
  return window ? ::SetCapture(window) : nullptr;
}

int PaintManager::ReleaseCapture() {
  captured_ = false;
  return GetPaintWnd() && ::ReleaseCapture();
}

// Another window may have taken the capture since, and keeps it then.
void PaintManager::GiveUpCapture() {
  // Read before the flag is cleared, because IsCaptured depends on that flag.
  const bool held = IsCaptured();
  captured_ = false;
  if (held) {
    ::ReleaseCapture();
  }
}

int PaintManager::IsCaptured() const {
  // The flag alone is not enough: another window can take the capture without `captured_` being
  // reset.
  return captured_ && GetCapture() == window_;
}

int PaintManager::OnMouseWheel(UINT, short delta, CPoint screen_point) {
  CPoint point = screen_point;
  ScreenToClient(window_, &point);
  // A delta of -240 gives -2 notches, so the scroll is offered twice with the down argument 1. A
  // delta of 120 gives one offer with 0, and anything smaller gives none.
  const int notches = delta / WHEEL_DELTA;
  const auto scroll = [&](VControl& control) { return control.OnScroll(1, notches <= 0, point); };

  const LifeWatch alive = Watch();
  bool scrolled = false;
  for (int notch = 0; notch < std::abs(notches) && alive; ++notch) {
    scrolled |= OfferInTurn(GetHoverControl(), children_.controls, scroll);
  }
  return scrolled;
}

int PaintManager::OnKeyDown(UINT key, LPARAM) {
  const UINT modifiers = HeldModifiers();
  OfferInTurn(GetHoverControl(), children_.controls,
              [&](VControl& control) { return control.OnKeyDown(key, 1, modifiers); });
  return 1;
}

int PaintManager::OnKeyUp(UINT, LPARAM) {
  return 0;
}

int PaintManager::OnNcActivate(int active) {
  CRect client;
  GetClientRect(client);
  InvalidateRect(client, FALSE);
  if (active) {
    return 1;
  }
  tracking_ = drag_armed_ = false;
  const LifeWatch alive = Watch();
  GiveUpCapture();  // The system does that only when another thread's window takes over.
  if (alive) {
    // A control held at deactivation gets a button-up at (-1, -1), so that it does not stay
    // pressed. One that was merely hovered gets a move to that point.
    DropHover(std::exchange(left_pressed_, false) ? &VControl::OnLButtonUp
                                                  : &VControl::OnMouseMove);
  }
  return 1;
}

void PaintManager::SetFocusControl(VControl* control) {
  if (control == GetFocusControl()) {
    return;
  }
  const LifeWatch alive = Watch();
  const ControlPin previous(GetFocusControl());
  const ControlPin next(control);
  // An editor that loses the focus tells the host, which may remove it or move the focus itself and
  // so come back here.
  const detail::WeakPtr<VControl> told = std::exchange(losing_focus_, focus_);
  // `told` is the control that an outer call is already notifying. If A loses the focus and its
  // host calls back here, the inner call finds A in `told` and does not notify it a second time.
  if (previous && previous.get() != told.get()) {
    previous->SetControlFocus(0);
  }
  if (next) {
    next->SetControlFocus(1);
  }
  if (alive) {
    // The focus is recorded only after both controls have been told, and `losing_focus_` goes back
    // to what the outer call had set.
    focus_ = next.get();
    losing_focus_ = told;
  }
}

VControl* PaintManager::FindTabStop(bool forward) const {
  std::vector<VControl*> order;
  for (VControl* control : children_.controls.Walk()) {
    order.push_back(control);
  }
  if (!forward) {
    std::ranges::reverse(order);
  }
  if (VControl* focus = GetFocusControl()) {
    const auto current = std::ranges::find(order, focus);
    // A focused control that is not in this list gives null, and Tab then simply clears the focus.
    if (current == order.end()) {
      return nullptr;
    }
    // Puts the focused control last. With A B C D and the focus on B, the search runs C D A B;
    // backward it runs A D C B. If B is the only tab stop, it is found again itself.
    std::ranges::rotate(order, current + 1);
  }
  const auto stop = std::ranges::find_if(order, [](const VControl* control) {
    return control->IsVisible() && control->IsEnabled() && control->IsTabStop();
  });
  return stop != order.end() ? *stop : nullptr;
}

int PaintManager::PreTranslateMessage(MSG* message) {
  switch (message->message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
      const UINT modifiers = HeldModifiers();
      // Only plain Tab and Shift+Tab move the focus. With Ctrl or Alt held the message is left to
      // others.
      if (message->wParam != VK_TAB || (modifiers != 0 && modifiers != VK_SHIFT)) {
        return 0;
      }
      VControl* next = FindTabStop(modifiers == 0);
      // No other stop was found, or there is neither a focus nor a stop, so the key is left to the
      // window.
      if (next == GetFocusControl()) {
        return 0;
      }
      SetFocusControl(next);
      return 1;
    }
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MOUSEWHEEL:
      // The tooltip only watches these messages; returning 0 lets them go on as usual.
      tooltip_->Relay(*message);
      return 0;
    default:
      return 0;
  }
}

}  // namespace Vok
