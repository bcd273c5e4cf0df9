#pragma once

#include <vok/detail/button_base.h>

namespace Vok::detail {

/// A button with a check that a click toggles. It has eight columns: the four looks unchecked, then
/// the four looks checked. It is a tab stop and leaves the cursor alone.
///
/// Sends NOTIFY_CLICK (0, 0) once the check has changed. A hotkey, or Space while it has the focus,
/// sends NOTIFY_KEY_CHECK (0, the check) instead, even from a disabled button.
class VOK_API CheckBase : public ButtonBase {
 public:
  int GetCheck() const { return check_; }
  /// Notifies nobody and returns the check. A disabled button keeps the check it has.
  int SetCheck(int check);

  int SetControlFocus(int focus) override;
  void SetControlEnabled(int enabled) override;
  /// These do not repaint, except in TextCheckButton and CColorButton.
  int SetImage(UINT resource_id, CString resource_type, int frames) override;
  int SetImage(LPCWSTR file, int frames) override;

 protected:
  CheckBase(VObject* parent, UINT id, CRect rect, LPCWSTR title, int visible, int enabled);

  int OnControlMouseMove(UINT flags, CPoint point) override;
  int OnControlLButtonDown(UINT flags, CPoint point) override;
  int OnControlLButtonUp(UINT flags, CPoint point) override;
  int OnControlKeyDown(UINT key, UINT repeat, UINT modifiers) override;
  int ColumnCount() const override { return 2 * kLookCount; }
  int ShownColumn() const override { return state_.look() + (check_ ? kLookCount : 0); }

  /// The check that a click or a key asks for.
  virtual int NextCheck() const { return !check_; }
  /// Follows a click, and any other change of the check but a silent one.
  virtual void OnCheckSet() {}
  /// The silent change: stores the check and drops the hover look.
  virtual void StoreCheck(int check);

  static bool IsDisabledColumn(int column) { return column % kLookCount == kDisabled; }

  int check_ = 0;
  bool image_repaints_ = false;

 private:
  int ShowLook(Look look);

  bool held_ = false;
  bool takes_space_ = false;
};

/// A check button that a click only ever checks, and that then unchecks its group: the siblings
/// with the same class name and the same group name. Those send no notification.
class VOK_API GroupButton : public CheckBase {
 public:
  /// Sets the check of this button alone, also while it is disabled.
  void SetControlCheck(int check);
  void SetGroupName(LPCWSTR name) { group_ = name; }
  CString GetGroupName() const { return group_; }
  /// Unchecks the rest of the group. Returns 0 for a button without a parent.
  int ResetGroupCheck();

 protected:
  using CheckBase::CheckBase;

  int NextCheck() const override { return 1; }
  void OnCheckSet() override { ResetGroupCheck(); }

  CString group_;
  bool spares_inactive_ = false;  ///< Leave the check of hidden and disabled siblings alone.
};

}  // namespace Vok::detail
