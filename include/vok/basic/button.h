#pragma once

#include <vok/detail/button_base.h>

namespace Vok {

/// A push button: a centred title on a stretched strip of four frames (normal, hover, down,
/// disabled), which SetImage gives it. A hotkey is consumed but does not click it.
///
/// Sends NOTIFY_PRESS (0, 0) and NOTIFY_CLICK (0, 0).
class VOK_API VButton : public detail::StripButton {
 public:
  VButton(VObject* parent, UINT id, CRect rect, LPCWSTR title, int visible, int enabled);

 protected:
  void DrawColumn(Gdiplus::Graphics& g, int column, CRect cell) override;
};

}  // namespace Vok
