#pragma once

#include <vok/control_font.h>
#include <vok/detail/button_state.h>

namespace Vok::detail {

/// The behaviour of a push button, for a derived class to give a look. Every look is rendered once,
/// as a column of the cached picture, and a change of state only picks another column.
///
/// Sends NOTIFY_PRESS (0, 0) on a press inside, and NOTIFY_CLICK (0, 0) on the release inside that
/// follows it.
class VOK_API ButtonBase : public VControlFont {
 public:
  void SetControlEnabled(int enabled) override;

 protected:
  ButtonBase(VObject* parent, UINT id, CRect rect, LPCWSTR title, int visible, int enabled);

  void DrawControl(HDC& dc, CRect paint) override;
  int OnControlMouseMove(UINT flags, CPoint point) override;
  int OnControlLButtonDown(UINT flags, CPoint point) override;
  int OnControlLButtonUp(UINT flags, CPoint point) override;

  /// Draws the look `column` into `cell`, which already holds the backdrop.
  virtual void DrawColumn(Gdiplus::Graphics& g, int column, CRect cell) = 0;

  /// Shows the new column if `changed`, and returns that.
  int ShowState(bool changed);

  ButtonState state_;
  bool hand_cursor_ = true;
};

}  // namespace Vok::detail
