// Push buttons that show something besides their title. Like VButton they stretch a strip of four
// frames (normal, hover, down, disabled), and send NOTIFY_PRESS (0, 0) and NOTIFY_CLICK (0, 0).
// Only CIconButton changes the cursor.
#pragma once

#include <vok/detail/button_base.h>
#include <vok/detail/lock.h>

namespace Vok {

/// Wears a red badge with a "1" in its top-right corner while its status is not 0.
class VOK_API UpgradeButton : public detail::ButtonBase {
 public:
  UpgradeButton(VObject* parent, UINT id, CRect rect, LPCWSTR title, int visible, int enabled);

  int GetUpgradeStatus() const { return status_; }
  void SetUpgradeStatus(int status) { SetAndRepaint(status_, status); }

 protected:
  void DrawColumn(Gdiplus::Graphics& g, int column, CRect cell) override;

 private:
  int status_ = 0;
};

/// Turns into a progress bar, the hover frame growing over the normal one, while its percentage is
/// above 0. It can still be clicked then. It has no use for an icon or a text rectangle.
class VOK_API DownloadButton : public detail::StripButton {
 public:
  DownloadButton(VObject* parent, UINT id, CRect rect, LPCWSTR title, int visible, int enabled);

  void SetDownloadProcess(int percent) { SetAndRepaint(percent_, percent); }

 protected:
  void DrawColumn(Gdiplus::Graphics& g, int column, CRect cell) override;
  int ColumnCount() const override { return percent_ > 0 ? 1 : detail::kLookCount; }
  int ShownColumn() const override { return percent_ > 0 ? 0 : state_.look(); }

 private:
  int percent_ = 0;
};

/// Draws the icon of SetIconImage at its left, provided it has a title. Its corners are always 10
/// pixels. Any release inside clicks it, with or without a press, and leaves it looking down until
/// the pointer moves.
class VOK_API CIconButton : public detail::StripButton {
 public:
  CIconButton(VObject* parent, UINT id, CRect rect, LPCWSTR title, int visible, int enabled);

 protected:
  int OnControlMouseMove(UINT flags, CPoint point) override;
  int OnControlLButtonUp(UINT flags, CPoint point) override;
  void DrawColumn(Gdiplus::Graphics& g, int column, CRect cell) override;
};

/// Counts ten seconds down in its title and then clicks itself, once. A click by the user ends the
/// countdown. It needs the window's tick (AddVTimer and SetVTimer), and the click at the end of the
/// countdown **arrives on the timer thread**.
class VOK_API CTimerButton : public detail::ButtonBase {
 public:
  CTimerButton(VObject* parent, UINT id, CRect rect, LPCWSTR title, int visible, int enabled);

  /// Starts the countdown afresh or stops it, unless the button is disabled. Returns whether it
  /// runs.
  int SetRun(int run);
  /// The size of the strip's corners. Does not repaint.
  void SetFrameSize(int corner) { corner_ = corner; }
  /// With the focus it has a dotted frame.
  int SetControlFocus(int focus) override;

 protected:
  int OnControlTimer() override;
  int OnControlLButtonUp(UINT flags, CPoint point) override;
  void DrawColumn(Gdiplus::Graphics& g, int column, CRect cell) override;

  std::atomic<DWORD> start_time_ = 0;  ///< By GetTickCount.

 private:
  DWORD Elapsed() const;
  CString Caption() const;

  detail::Lock lock_;  // Keeps the tick from ending a countdown that has just been restarted.
  int corner_ = 4;
};

}  // namespace Vok
