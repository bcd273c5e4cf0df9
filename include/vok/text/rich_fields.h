// The single-line fields made from VRichEdit.
#pragma once

#include <vok/text/rich_edit.h>

namespace Vok {

/// A framed field whose text lies in a band of 16 pixels across its middle. It sets its own top and
/// bottom padding.
class VOK_API VEditEx : public VRichEdit {
 public:
  VEditEx(VObject* parent, UINT id, CRect rect, LPCWSTR tip, int visible, int enabled);

  void SetControlRect(CRect rect) override;

 protected:
  void DrawControl(HDC& dc, CRect paint) override;
};

/// An underlined field with an icon (SetIconImage) at its left. The tip text is a placeholder while
/// the field is empty, and a small label above the text otherwise. No factory makes it.
class VOK_API CLogonEdit : public VRichEdit {
 public:
  CLogonEdit(VObject* parent, UINT id, CRect rect, LPCWSTR tip, int visible, int enabled);

  void SetControlRect(CRect rect) override;

 protected:
  void DrawControl(HDC& dc, CRect paint) override;
  int OnControlMouseMove(UINT flags, CPoint point) override;
};

/// A field for an integer, with two buttons (ids 30 and 31) that step it and wrap round at the ends
/// of its range. They show the skin's img_spin_up.png and img_spin_down.png, of four frames each.
/// The field is blank until it is given a value.
///
/// Sends NOTIFY_VALUE_CHANGED (0, 0) after a step. Typing is kept in range, and sends nothing.
class VOK_API CSpinButton : public VRichEdit {
 public:
  /// The field starts enabled, whatever `enabled` is.
  CSpinButton(VObject* parent, UINT id, CRect rect, int visible, int enabled);

  void InitControl(PaintManager* manager) override;
  LRESULT OnMessage(UINT id, UINT code, WPARAM wparam, LPARAM lparam) override;
  void SetControlRect(CRect rect) override;
  void SetControlEnabled(int enabled) override;
  void OnTxNotify(DWORD code, void* data) override;

  /// Leaves the value as it is until its next change.
  void SetRange(int minimum, int maximum);
  int GetMinValue() const { return minimum_; }
  int GetMaxValue() const { return maximum_; }
  void SetCurValue(int value);
  int GetCurValue() const { return value_; }

 protected:
  void DrawControl(HDC& dc, CRect paint) override;

 private:
  VControlFont* MakeButton(UINT id, LPCWSTR image);

  int value_ = 0;
  int minimum_ = 0;
  int maximum_ = 100;
  detail::WeakPtr<VControlFont> up_;
  detail::WeakPtr<VControlFont> down_;
  bool correcting_ = false;
};

}  // namespace Vok
