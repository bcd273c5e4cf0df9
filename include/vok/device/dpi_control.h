#pragma once

#include <vok/basic/check_button.h>
#include <vok/basic/group_button.h>
#include <vok/panel.h>

namespace Vok {

/// One DPI stage of a mouse: the title, the DPI value on a strip of two frames (normal, current), a
/// check box (id 30) from "btn_checkbox.png" and a colour swatch (id 31). An untitled stage
/// shows no value either. A press beside the two buttons makes the stage the current one among its
/// siblings of the same group name, and tells nobody. No factory makes this class.
///
/// Sends each notification of its buttons twice: first under its own id with (0, 1) for the check
/// box or (0, 2) for the swatch, then unchanged.
class VOK_API DPIControl : public VPanel {
 public:
  DPIControl(VObject* parent, UINT id, CRect rect, int visible);

  LPCWSTR GetClassNameW() const override { return L"DPIControl"; }
  void InitControl(PaintManager* manager) override;
  LRESULT OnMessage(UINT id, UINT code, WPARAM wparam, LPARAM lparam) override;
  void SetControlRect(CRect rect) override;

  void SetDPIValue(int dpi) { SetAndRepaint(dpi_, dpi); }
  int GetDPIValue() const { return dpi_; }
  /// The swatch has a colour of its own until this is called.
  void SetColor(COLORREF color);
  COLORREF GetColor() const { return color_; }
  /// Makes this stage current, or not, and leaves its group alone. Always returns 1.
  int SetCheck(int check);
  int GetCheck() const { return check_; }
  void SetGroupName(LPCWSTR name) { group_ = name; }
  CString GetGroupName() const { return group_; }
  /// Unchecks the rest of the group. Returns 0 for a stage without a parent.
  int ResetGroupCheck();

 protected:
  void DrawControl(HDC& dc, CRect paint) override;
  int OnControlLButtonDown(UINT flags, CPoint point) override;

 private:
  detail::WeakPtr<CCheckButton> check_button_;
  detail::WeakPtr<CColorButton> color_button_;
  int check_ = 0;
  int dpi_ = 500;
  COLORREF color_ = RGB(255, 0, 0);
  CString group_ = L"DPIControl";
};

}  // namespace Vok
