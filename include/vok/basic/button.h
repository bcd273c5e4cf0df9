#pragma once

#include <vok/detail/button_base.h>

namespace Vok {

/// A push button: a centred title on a stretched strip of four frames (normal, hover, down,
/// disabled), which SetImage gives it. A hotkey is consumed but does not click it.
///
/// Sends NOTIFY_PRESS (0, 0) and NOTIFY_CLICK (0, 0).
class VOK_API VButton : public detail::ButtonBase {
 public:
  VButton(VObject* parent, UINT id, CRect rect, LPCWSTR title, int visible, int enabled);

  /// The size of the strip's corners, which are not stretched. Does not repaint.
  void SetFrameSize(int corner) { corner_ = corner; }
  /// Where the title goes, relative to the button; empty for all of it. Does not repaint.
  void SetTextRect(CRect rect) { text_rect_ = rect; }
  /// Loads an icon from the skin folder for a derived button to draw.
  int SetIconImage(LPCWSTR file, int frames);

 protected:
  void DrawColumn(Gdiplus::Graphics& g, int column, CRect cell) override;

  int corner_ = 8;
  detail::ImageStrip icon_;
  CRect text_rect_;
};

}  // namespace Vok
