#pragma once

#include <vok/control_font.h>

#include <atomic>

namespace Vok {

/// A progress bar. It is drawn from a foreground and a background image if it has the first, else
/// from SetImage's strip of two frames (track, fill) along its top, else as a thin line along its
/// bottom. Sends no notifications.
///
/// To have it climb by itself, call SetRunTimer(1), AddVTimer and SetRun(1, from).
class VOK_API VProgress : public VControlFont {
 public:
  VProgress(VObject* parent, UINT id, CRect rect, int visible, int enabled);

  /// From the skin folder, or a "PNG" resource of the host. Their ends are not stretched.
  bool SetBackGroundImage(CString file);
  bool SetBackGroundImage(UINT resource_id);
  bool SetForeGroundImage(CString file);
  bool SetForeGroundImage(UINT resource_id);

  /// Cuts the value to the maximum, and returns the progress. A negative value is ignored. A
  /// disabled bar takes the value as it is, but draws no more than full.
  int SetProgress(int progress);
  int GetProgress() const { return progress_; }
  /// A running bar climbs by one every third tick and starts again instead of showing the maximum.
  /// A `progress` out of range is ignored. Returns whether the bar runs.
  int SetRun(int run, int progress);

  /// These only store.
  void SetMaxProgress(int max) { max_ = max; }
  int GetMaxProgress() const { return max_; }
  /// Shows the title and the value, with a percent sign when the maximum is 100.
  void EnableShowText(int show) { show_text_ = show; }

 protected:
  void DrawControl(HDC& dc, CRect paint) override;
  int OnControlTimer() override;

 private:
  bool TakeBarImage(detail::ImageStrip& slot, const ImgResInfo* record);
  void DrawBar(Gdiplus::Graphics& g, const CRect& face, int filled) const;

  std::atomic<int> progress_ = 0;
  std::atomic<int> max_ = 100;
  std::atomic<int> ticks_ = 0;
  int show_text_ = 0;
  detail::ImageStrip background_;
  detail::ImageStrip foreground_;
};

}  // namespace Vok
