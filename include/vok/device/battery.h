#pragma once

#include <vok/control_font.h>

namespace Vok {

/// A battery gauge of three skin pictures: a frame, a fill that is shown from the left up to the
/// level, and an icon beside the frame while the device charges. The level is written over the
/// frame and becomes the title. A charging battery shows neither fill nor level. Sends no
/// notifications.
class VOK_API BatteryCtrl : public VControlFont {
 public:
  BatteryCtrl(VObject* parent, UINT id, CRect rect, int visible, int enabled);

  /// Joins the window's tick, for a derived class that wants to animate.
  void InitControl(PaintManager* manager) override;
  using VControlFont::SetImage;
  /// The frame, as one picture whatever `frames` is. Does not repaint.
  int SetImage(LPCWSTR file, int frames) override;
  /// Does not repaint, and always returns 1.
  int SetBatteryIcon(LPCWSTR fill_file, LPCWSTR charging_file);
  /// `level` is in percent. A `state` of 1 means charging.
  void SetBatteryInfo(int level, int state);

 protected:
  void DrawControl(HDC& dc, CRect paint) override;

 private:
  detail::ImageStrip fill_;
  detail::ImageStrip charging_icon_;
  int level_ = 100;
  int state_ = 0;
};

}  // namespace Vok
