#pragma once

#include <vok/air_bladder.h>
#include <vok/basic/button.h>

namespace Vok {

/// A tool button: the first frame of its image, centred, on a rounded plate while hovered or down.
/// Space clicks it while it has the focus, unless it is disabled.
///
/// Sends NOTIFY_PRESS (0, 0) and NOTIFY_CLICK (0, 0).
class VOK_API VImageButton : public detail::ButtonBase {
 public:
  VImageButton(VObject* parent, UINT id, CRect rect, int visible, int enabled);

  /// The colours of the plate. These do not repaint.
  void SetHoverColor(Gdiplus::Color fill, Gdiplus::Color border) { hover_plate_ = {fill, border}; }
  void SetDownColor(Gdiplus::Color fill, Gdiplus::Color border) { down_plate_ = {fill, border}; }

 protected:
  int OnControlKeyDown(UINT key, UINT repeat, UINT modifiers) override;
  void DrawColumn(Gdiplus::Graphics& g, int column, CRect cell) override;

 private:
  struct Plate {
    Gdiplus::Color fill = 0xFFCDCDCD;
    Gdiplus::Color border = 0xFF3F4440;
  };

  Plate hover_plate_;
  Plate down_plate_;
};

/// A button that is only its image, never stretched: a strip of four frames (normal, hover, down,
/// disabled) at the top left, or a single frame in the middle, which gets a plate in Manager's
/// colours while hovered or down. The title is not drawn; it is the text of the balloon.
///
/// Sends NOTIFY_PRESS (0, 0) and NOTIFY_CLICK (0, 0).
class VOK_API CImageButton : public VButton {
 public:
  CImageButton(VObject* parent, UINT id, CRect rect, LPCWSTR title, int visible, int enabled);

  /// Where the balloon appears while the button is hovered. There is none by default.
  void SetAlrBladderMode(AIRBLADDER_MODE mode) { balloon_mode_ = mode; }

 protected:
  int OnControlMouseMove(UINT flags, CPoint point) override;
  void DrawColumn(Gdiplus::Graphics& g, int column, CRect cell) override;

 private:
  AIRBLADDER_MODE balloon_mode_ = AIRBLADDER_MODE_NONE;
};

/// A stretched image that shows its title in a balloon while the pointer is over it. It cannot be
/// pressed and sends no notifications. Give it an id other than 0, or it hides the balloons of
/// other controls too.
class VOK_API CHelpButton : public VControlFont {
 public:
  CHelpButton(VObject* parent, UINT id, CRect rect, LPCWSTR title, int visible, int enabled);

  void SetAirbladderMode(AIRBLADDER_MODE mode) { balloon_mode_ = mode; }

 protected:
  void DrawControl(HDC& dc, CRect paint) override;
  int OnControlMouseMove(UINT flags, CPoint point) override;

 private:
  AIRBLADDER_MODE balloon_mode_ = AIRBLADDER_MODE_LEFT;
};

}  // namespace Vok
