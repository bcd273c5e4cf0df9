#pragma once

#include <vok/detail/button_state.h>
#include <vok/panel.h>

namespace Vok {

/// A number with an up and a down button, on a strip of four frames (normal, hover, down, disabled)
/// that SetImage gives it. The buttons read "img_spin_up.png" and "img_spin_down.png", four frames
/// each. While it has the focus it takes digits, Backspace, Up, Down and the keypad's + and -. A
/// press gives it the focus only inside a panel; elsewhere call PaintManager::SetFocusControl.
/// Created disabled, it shows its disabled look from the start; while disabled it takes no key.
///
/// A value that leaves the range comes back in at the other end. Sends NOTIFY_VALUE_CHANGED (0, 0)
/// after every step or digit, even one that changed nothing.
class VOK_API VSpinButton : public VPanel {
 public:
  VSpinButton(VObject* parent, UINT id, CRect rect, int visible, int enabled);

  void InitControl(PaintManager* manager) override;
  int SetControlFocus(int focus) override;
  /// The buttons' notifications end here.
  LRESULT OnMessage(UINT id, UINT code, WPARAM wparam, LPARAM lparam) override;
  void SetControlRect(CRect rect) override;
  void SetControlEnabled(int enabled) override;

  /// Does not look at the range.
  void SetCurValue(int value) { SetAndRepaint(value_, value); }
  int GetCurValue() const { return value_; }
  /// Only stores. The range starts as 1 to 100.
  void SetRange(int min, int max);
  /// A typed number that grows longer than this, 3 at first, starts again from its last digit.
  void SetLimitLength(int characters) { limit_length_ = characters; }
  /// Appends a digit as typing it does.
  void CalcValue(int digit);

 protected:
  void DrawControl(HDC& dc, CRect paint) override;
  int OnControlMouseMove(UINT flags, CPoint point) override;
  int OnControlLButtonDown(UINT flags, CPoint point) override;
  int OnControlLButtonUp(UINT flags, CPoint point) override;
  int OnControlKeyDown(UINT key, UINT repeat, UINT modifiers) override;

 private:
  struct Arrow {
    detail::WeakPtr<VControl> button;
    CSize size;
  };

  void MakeArrow(Arrow& arrow, UINT id, LPCWSTR file);
  void Step(bool up);
  void Enter(int value);

  detail::ButtonState state_;
  int value_ = 0;
  int min_ = 1;
  int max_ = 100;
  int limit_length_ = 3;
  Arrow up_;
  Arrow down_;
};

}  // namespace Vok
