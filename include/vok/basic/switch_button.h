#pragma once

#include <vok/detail/button_base.h>

namespace Vok {

/// An on/off switch, drawn unstretched at the left from one of two strips. Their frames are normal,
/// hover, down and disabled, though a pressed switch shows the hover frame. It ignores all keys.
///
/// Sends NOTIFY_CLICK (0, the new check).
class VOK_API CSwitchButton : public detail::ButtonBase {
 public:
  CSwitchButton(VObject* parent, UINT id, CRect rect, int visible, int enabled);

  using ButtonBase::SetImage;
  /// Loads both strips from the skin folder and does not repaint. Returns 1 even if a file cannot
  /// be loaded; the switch is then invisible in that position.
  int SetImage(LPCWSTR on_file, LPCWSTR off_file, int frames);

  int GetCheck() const { return check_; }
  /// Only 1 shows as on. Works on a disabled switch too, notifies nobody and returns the check.
  int SetCheck(int check);

  void SetControlEnabled(int enabled) override;

 protected:
  int OnControlMouseMove(UINT flags, CPoint point) override;
  int OnControlLButtonDown(UINT flags, CPoint point) override;
  int OnControlLButtonUp(UINT flags, CPoint point) override;
  int OnControlKeyDown(UINT, UINT, UINT) override { return 0; }
  void DrawColumn(Gdiplus::Graphics& g, int column, CRect cell) override;

 private:
  detail::ImageStrip on_;
  detail::ImageStrip off_;
  int check_ = 0;
  bool held_ = false;
};

}  // namespace Vok
