// KeyboardCtrl: the mouse, dropping and the key tip.
#include <vok/keys/keyboard_ctrl.h>
#include <vok/keys/keyboard_tips.h>
#include <vok/paint_manager.h>

#include <cstdlib>

#include "core/control_window.h"
#include "core/drawing.h"
#include "core/popup_style.h"

namespace Vok {

using detail::Guard;
using detail::KeyPicks;
using detail::kNoItem;

namespace {

constexpr int kBandStep = 20;  // The rubber band follows the pointer in larger steps than this.
constexpr int kThinnestBand = 6;

// The keyboard decides, not the flags of the message. A key pressed since the last look counts too.
bool IsCtrlHeld() {
  return GetAsyncKeyState(VK_CONTROL) != 0;
}

}  // namespace

CRect KeyboardCtrl::RubberBand::Frame() const {
  CRect frame(start.x, start.y, current.x, current.y);
  // A drag up or to the left gives a right edge smaller than the left. Start (100, 80) and current
  // (40, 20) become the rectangle 40, 20, 100, 80, which the size and overlap tests need.
  frame.NormalizeRect();
  return frame;
}

CRect KeyboardCtrl::WindowRectOf(const KEY_INFO& key) const {
  // GetRealRect is relative to the control, and adding its corner gives the window coordinates in
  // which mouse points arrive. HitTest goes the other way and converts the point.
  return GetRealRect(key.rect) + GetRect().TopLeft();
}

int KeyboardCtrl::HitTest(CPoint point) const {
  const CPoint local = ToLocal(point);
  const Guard guard(lock_);
  // Where keys overlap, the first in the table is taken.
  const auto found = std::ranges::find_if(
      keys_, [&](const auto& key) { return GetRealRect(key->rect).PtInRect(local); });
  return found == keys_.end() ? kNoItem : static_cast<int>(found - keys_.begin());
}

// Returns whether the hovered key still holds the point, in which case it wins over any other.
bool KeyboardCtrl::MoveHover(CPoint point) {
  // SelectAt calls this with the lock already held, and HitTest takes it once more, so the lock
  // has to allow repeated entry by one thread.
  const Guard guard(lock_);
  if (!Contains(point)) {
    hover_ = kNoItem;
    return false;
  }
  const KEY_INFO* hovered = KeyAt(hover_);
  if (hovered && WindowRectOf(*hovered).PtInRect(point)) {
    return true;
  }
  hover_ = HitTest(point);
  return false;
}

// Returns the code of the key, or 0.
int KeyboardCtrl::SelectAt(CPoint point) {
  const Guard guard(lock_);
  // The hover lags behind while a band holds the moves, and after the keys were replaced. Whoever
  // calls this repaints when it moved.
  MoveHover(point);
  selected_ = hover_.load();
  const KEY_INFO* key = KeyAt(selected_);
  current_value_ = key ? key->key_code : 0;
  return current_value_;
}

int KeyboardCtrl::OnControlMouseMove(UINT flags, CPoint point) {
  if (!enabled_) {
    return 0;
  }
  // While a button is held in frame selection the band takes the move, even if it is too small to
  // stretch it, and the hover stays where it was.
  if (frame_select_ && (flags & (MK_LBUTTON | MK_RBUTTON))) {
    StretchBand(point);
    return 1;
  }
  const int before = hover_;
  if (MoveHover(point)) {
    return 1;
  }
  if (hover_ == before || running_) {
    return 0;
  }
  Repaint();
  return 1;
}

void KeyboardCtrl::StretchBand(CPoint point) {
  // The distance is measured from the last accepted point, so a press with a slight tremor does
  // not start a band.
  if (!Contains(point) || !FartherThan(kBandStep, point, band_.current)) {
    return;
  }
  band_.current = point;
  band_.active = true;
  const CRect frame = band_.Frame();
  const bool thin = std::min(frame.Width(), frame.Height()) < kThinnestBand;
  // The checks are worked out afresh for the whole table at each step, so keys that the band
  // leaves are unchecked again. A band of 200 by 4 counts as thin and unchecks everything.
  EditAll(kLocked, [&](KEY_INFO& key) { key.checked = !thin && Meet(WindowRectOf(key), frame); });
  Repaint();
}

int KeyboardCtrl::OnControlLButtonDown(UINT, CPoint point) {
  if (!enabled_) {
    return 0;
  }
  // The exchange clears the band in any case and tells whether one was on screen.
  if (std::exchange(band_, {}).active) {
    Repaint();
  }
  if (!frame_select_ && !IsCtrlHeld() && mode_ != KB_MODE_ADVKEY) {
    // The argument matters, since this overload also clears the picks. It has to run before
    // SelectAt because it drops the selection.
    ResetAllItemCheck(0);
  }
  const int before = selected_;
  const int hovered = hover_;
  bool picks_changed = false;
  if (Contains(point)) {
    // Both ends start at the press, so StretchBand measures its first step from here.
    band_.start = band_.current = point;
    const int code = SelectAt(point);
    picks_changed = PressSelected();
    // The code comes from the local variable and the index from selected_, because Pick may have
    // cleared the selection in between.
    Notify(NOTIFY_PRESS, selected_, code);
  }
  if (selected_ != before || hover_ != hovered || frame_select_ || picks_changed) {
    Repaint();
  }
  return 1;
}

// Returns whether the picks changed.
bool KeyboardCtrl::PressSelected() {
  const Guard guard(lock_);
  KEY_INFO* key = KeyAt(selected_);
  if (key && frame_select_) {
    key->checked = !key->checked;
    // A click in frame selection toggles the light as well: a lit key goes to 0, an unlit one
    // takes select_color_. False is returned since no pick changed, and the caller repaints
    // because of frame_select_.
    key->light_color = key->light_color ? 0 : select_color_;
    return false;
  }
  return key && mode_ == KB_MODE_ADVKEY && Pick(*key);
}

bool KeyboardCtrl::Pick(KEY_INFO& key) {
  const auto outcome = picking_ ? picks_.Press(advanced_type_, key) : KeyPicks::kRefused;
  // Only a key that was added stays selected. A refused press changes nothing else, and a removed
  // key also loses its check below.
  if (outcome != KeyPicks::kAdded) {
    selected_ = kNoItem;
  }
  if (outcome == KeyPicks::kRefused) {
    return false;
  }
  if (outcome == KeyPicks::kReplacedAll) {
    // The other keys are unchecked before the new one is checked, or this pass would clear it too.
    EditAll(kLocked, [](KEY_INFO& other) { other.checked = 0; });
  }
  key.checked = outcome != KeyPicks::kRemoved;
  return true;
}

int KeyboardCtrl::OnControlLButtonUp(UINT, CPoint point) {
  if (!enabled_) {
    return 0;
  }
  if (band_.active) {
    band_ = {};
    Repaint();
  }
  if (Contains(point)) {
    if (selected_ == kNoItem) {
      // SelectAt leaves 0 after a press between keys, and the release turns that into -1 before
      // the host is told.
      current_value_ = -1;
    }
    Notify(NOTIFY_CLICK, selected_);
  }
  return 1;
}

int KeyboardCtrl::OnControlRButtonDown(UINT, CPoint point) {
  if (!enabled_ || !frame_select_) {
    return 0;
  }
  const bool shown = band_.active;
  if (Contains(point)) {
    band_.start = point;
  } else {
    band_ = {};
  }
  if (shown) {
    Repaint();  // The band runs from its start.
  }
  return 1;
}

int KeyboardCtrl::OnControlRButtonUp(UINT, CPoint point) {
  if (!enabled_) {
    return 0;
  }
  // A visible band turns the release into a cancel, so no right click is sent. The checks that the
  // band made are left in place.
  if (band_.active) {
    band_ = {};
    Notify(NOTIFY_SELECT_CANCEL);
    Repaint();
    return 1;
  }
  const int before = selected_;
  const int hovered = hover_;
  if (Contains(point)) {
    // GetSelectKey returns this code later if no key is checked.
    remembered_code_ = SelectAt(point);
    Notify(NOTIFY_RCLICK, selected_, remembered_code_);
  }
  if (selected_ != before || hover_ != hovered) {
    Repaint();
  }
  return 1;
}

int KeyboardCtrl::OnControlKeyDown(UINT key, UINT repeat, UINT modifiers) {
  return VControl::OnControlKeyDown(key, repeat, modifiers);
}

int KeyboardCtrl::OnControlTimer() {
  running_ = 1;
  return visible_ != 0;
}

void KeyboardCtrl::DragMove(CPoint point) {
  if (!enabled_) {
    return;
  }
  const int before = hover_;
  // A drag moves the hover alone and leaves the selection and the band untouched.
  MoveHover(point);
  if (hover_ != before) {
    Repaint();
  }
}

int KeyboardCtrl::GetKeyCodeByPoint(CPoint point) {
  int code = 0;
  // The guard lives as long as the if statement, so the key cannot be freed between the hit test
  // and reading its code. It is released before Repaint.
  if (const Guard guard(lock_); const KEY_INFO* key = KeyAt(HitTest(point))) {
    code = key->key_code;
  }
  Repaint();
  return code;
}

void KeyboardCtrl::SetTips(KEY_INFO* key, CRect rect, bool show) {
  const HWND window = WindowOf(*this);
  // Hiding works without a key; showing needs one, since its texts are read below.
  if (!tips_enabled_ || !window || (show && !key)) {
    return;
  }
  // Making or showing the tip moves the focus, and the host may answer by removing the key or us.
  const detail::ControlPin pin(this);
  // The texts are copied under the lock, so the window calls that follow neither hold it nor read
  // the key again.
  std::array<CString, 3> lines;
  if (show) {
    const Guard guard(lock_);
    // One filled tip line is enough to use both. With neither, the lines are "Keyboard" and the
    // second name.
    const bool described = !key->tip1.IsEmpty() || !key->tip2.IsEmpty();
    lines = {key->name2, described ? key->tip1 : CString(L"Keyboard"),
             described ? key->tip2 : key->name2};
  }
  // The tip is made on first use, and again if its window has been destroyed in the meantime.
  if (!tips_ || !tips_->GetSafeHwnd()) {
    tips_ = std::make_unique<CKeyboardTips>();
    tips_->Create(window, L"KeyboardTip Window", kTipStyle, 0, CRect());
    tips_->LoadBKImage(kTipBackground);
  }
  if (show) {
    // The anchor is the middle of the top edge: a left of 100 and a width of 50 give 125. It is
    // then converted from client to screen coordinates.
    CPoint anchor(rect.left + rect.Width() / 2, rect.top);
    ClientToScreen(window, &anchor);
    tips_->SetAirBladderMsg(lines[0], lines[1], lines[2], anchor);
  }
  tips_->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

}  // namespace Vok
