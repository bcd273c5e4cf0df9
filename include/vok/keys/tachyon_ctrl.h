#pragma once

#include <vok/control_font.h>

namespace Vok {

/// A square wave in Manager's select colour on a grid, over the first frame of the control's image.
/// Sends no notifications.
class VOK_API TachyonCtrl : public VControlFont {
 public:
  TachyonCtrl(VObject* parent, UINT id, CRect rect, int visible, int enabled);

  /// Speed 2, as at first, divides the wave into 10 steps; any other into 20.
  void SetTachyonSpeed(int speed);

 protected:
  void DrawControl(HDC& dc, CRect paint) override;

 private:
  int periods_;
};

}  // namespace Vok
