#pragma once

#include <vok/detail/check_base.h>

namespace Vok {

/// A check box: a frame of an eight-frame strip (normal, hover, down, disabled, then the same
/// checked) at the left, and the title beside it, clipped to the height of the frame. It ignores
/// all keys.
///
/// Sends NOTIFY_CLICK (0, 0); read the check with GetCheck.
class VOK_API CCheckButton : public detail::CheckBase {
 public:
  CCheckButton(VObject* parent, UINT id, CRect rect, LPCWSTR title, int visible, int enabled);

 protected:
  int OnControlKeyDown(UINT, UINT, UINT) override { return 0; }
  void DrawColumn(Gdiplus::Graphics& g, int column, CRect cell) override;
};

/// A toggle whose centred title changes colour with its state, over an optional eight-frame strip.
/// A checked one has the down colour, and the normal colour while it is pressed.
///
/// Sends NOTIFY_CLICK (0, 0), and NOTIFY_KEY_CHECK (0, the check) for Space or its hotkey.
class VOK_API TextCheckButton : public detail::CheckBase {
 public:
  TextCheckButton(VObject* parent, UINT id, CRect rect, LPCWSTR title, int visible, int enabled);

  /// Does not repaint.
  void SetTextButtonColor(Gdiplus::Color normal, Gdiplus::Color hover, Gdiplus::Color down,
                          Gdiplus::Color disabled);

 protected:
  void DrawColumn(Gdiplus::Graphics& g, int column, CRect cell) override;

 private:
  Gdiplus::Color hover_color_ = 0xFEC95100;
  Gdiplus::Color down_color_ = 0xFEC95100;
  Gdiplus::Color disabled_color_ = 0xFE808080;
};

}  // namespace Vok
