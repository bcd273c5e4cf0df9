// KeyStrokeCtrl: its values and its input.
#include <vok/keys/key_stroke_ctrl.h>

#include <cstdlib>

#include "controls/keys/key_analog.h"

namespace Vok {
namespace {

constexpr DWORD kWheelRestMs = 200;
// For this type the picture set earlier stays in place.
constexpr int kSwitchWithoutPicture = 4;

}  // namespace

KeyStrokeCtrl::KeyStrokeCtrl(VObject* parent, UINT id, CRect rect, int visible, int enabled)
    : VControlFont(parent, id, rect, L"", visible, enabled, 1) {
  running_ = 1;
}

// A travel of 0 or less is ignored as a whole, leaving the switch type and its picture unchanged
// too.
void KeyStrokeCtrl::SetKeyStrokeInfo(int switch_type, int max_travel) {
  if (max_travel <= 0) {
    return;
  }
  if (IsSwitchType(switch_type) && switch_type != kSwitchWithoutPicture) {
    SetThumbImage(CString::Formatted(L"icon\\axis_%d.png", switch_type));
  }
  switch_type_ = switch_type;
  // Resetting the bottom limit removes the bottom dead zone, so SetDeadzoneValue has to be called
  // after this method, not before.
  travel_.max_travel = travel_.bottom_limit = max_travel;
  // An actuation of 380 becomes 340 when the new maximum is 340.
  travel_.actuation = std::min(travel_.actuation, max_travel);
  Repaint();
}

void KeyStrokeCtrl::SetDeadzoneValue(int top, int bottom) {
  travel_.top_deadzone = show_deadzones_ ? top : 0;
  // The bottom dead zone is stored as a limit measured from the top: a travel of 400 with a dead
  // zone of 20 gives 380, and GetDeadzoneValue subtracts again to return 20. Hidden dead zones
  // count as 0.
  travel_.bottom_limit = MaxTravel(switch_type_) - (show_deadzones_ ? bottom : 0);
  travel_.LeaveDeadZones();
  Repaint();
}

void KeyStrokeCtrl::GetDeadzoneValue(int& top, int& bottom) const {
  top = travel_.top_deadzone;
  bottom = travel_.max_travel - travel_.bottom_limit;
}

void KeyStrokeCtrl::SetImage(CString file1, CString file2) {
  pictures_ = {detail::ImageStrip::FromSkin(file1), detail::ImageStrip::FromSkin(file2)};
  Repaint();
}

void KeyStrokeCtrl::SetThumbImage(CString file) {
  switch_picture_ = detail::ImageStrip::FromSkin(file);
}

// Returns whether the point is in the strip, on a button or not.
bool KeyStrokeCtrl::UseButtonAt(CPoint point) {
  const CPoint local = ToLocal(point);
  if (!button_strip_.PtInRect(local)) {
    return false;
  }
  const auto button =
      std::ranges::find_if(buttons_, [&](const CRect& rect) { return rect.PtInRect(local); });
  if (button != buttons_.end()) {
    // The third argument is the button's index in buttons_, counted from 0.
    Notify(NOTIFY_SUB_ITEM, 0, button - buttons_.begin());
  }
  return true;
}

// Handles respond only while the dead zones are shown, and the top one wins where both areas
// overlap.
KeyStrokeCtrl::Part KeyStrokeCtrl::HandleAt(CPoint point) const {
  const CPoint local = ToLocal(point);
  if (show_deadzones_ && top_handle_area_.PtInRect(local)) {
    return Part::kTopDeadZone;
  }
  if (show_deadzones_ && bottom_handle_area_.PtInRect(local)) {
    return Part::kBottomLimit;
  }
  return Part::kNothing;
}

int KeyStrokeCtrl::ValueAt(CPoint point) const {
  return travel_.ValueAt(ToLocal(point).y - kTrackTop);
}

void KeyStrokeCtrl::ReportChange() {
  Notify(NOTIFY_POS_CHANGING, 0, travel_.actuation);
  Repaint();
}

int KeyStrokeCtrl::OnControlLButtonDown(UINT, CPoint point) {
  if (!enabled_) {
    return 0;
  }
  // The button strip is tested first, so a press on it never starts a drag.
  if (!Contains(point) || UseButtonAt(point)) {
    return 1;
  }
  // Where a handle overlaps the track, a press takes the track and the wheel takes the handle.
  dragged_ = track_area_.PtInRect(ToLocal(point)) ? Part::kActuation : HandleAt(point);
  if (dragged_ != Part::kNothing) {
    last_drag_y_ = point.y;
    travel_.Press(dragged_, ValueAt(point));
    Repaint();
  }
  return 1;
}

int KeyStrokeCtrl::OnControlMouseMove(UINT, CPoint point) {
  if (enabled_ && dragged_ != Part::kNothing && Contains(point) &&
      std::abs(point.y - last_drag_y_) > 1) {
    // Updated only when a move is accepted, so slow movement adds up: from 100, a move to 101 is
    // ignored and one to 102 counts.
    last_drag_y_ = point.y;
    travel_.Drag(dragged_, ValueAt(point));
    ReportChange();
  }
  return 0;
}

int KeyStrokeCtrl::OnControlLButtonUp(UINT, CPoint point) {
  // Also while disabled, or the drag would go on with no button held once enabled again.
  dragged_ = Part::kNothing;
  if (!enabled_) {
    return 0;
  }
  if (!UseButtonAt(point)) {
    Notify(NOTIFY_CLICK);
  }
  return 1;
}

int KeyStrokeCtrl::OnControlScroll(int, UINT down, CPoint point) {
  Part part = HandleAt(point);
  if (part == Part::kNothing && track_area_.PtInRect(ToLocal(point))) {
    part = Part::kActuation;
  }
  travel_.Step(part, down == 1);
  const DWORD now = GetTickCount();
  // A stamp of 0 means that no wheel step is pending, so a tick count of 0 is stored as MAXDWORD,
  // which unsigned subtraction treats as just 1 ms earlier.
  wheel_stamp_ = now != 0 ? now : MAXDWORD;
  // Each step reports a changing position; the closing click comes from OnControlTimer once the
  // wheel has rested for more than 200 ms.
  ReportChange();
  return 1;
}

int KeyStrokeCtrl::OnControlTimer() {
  // Works on a copy, because the exchange below must compare against the very stamp whose age was
  // measured. The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to
  // 0x100 is 272 ms.
  DWORD stamp = wheel_stamp_;
  if (!running_ || !visible_ || stamp == 0) {
    return 0;
  }
  // A step that comes in meanwhile keeps its stamp, and is committed in its own time.
  if (GetTickCount() - stamp > kWheelRestMs && wheel_stamp_.compare_exchange_strong(stamp, 0)) {
    // Clearing the stamp first means that a series of wheel steps ends in one click, not one per
    // timer call.
    Notify(NOTIFY_CLICK);
  }
  return 1;
}

}  // namespace Vok
