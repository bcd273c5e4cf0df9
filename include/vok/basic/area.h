// Filled shapes to put behind other controls, usually with CreateArea. They take no input.
#pragma once

#include <vok/control.h>

namespace Vok {

/// A rounded, slightly translucent sheet; white by default.
class VOK_API CArea : public VControl {
 public:
  CArea(VObject* parent, UINT id, CRect rect, int visible, int enabled);

  /// Sets the colour. The opacity is fixed, whatever the two numbers are.
  void SetTransparent(int, int, COLORREF color);
  /// Only repaints: for a sheet with a frame, use CRoundArea.
  void SetFrame(int, Gdiplus::Color, int) { Repaint(); }

 protected:
  void DrawControl(HDC& dc, CRect paint) override;

 private:
  COLORREF color_ = 0xFFFFFF;
};

/// A rounded or square sheet of any ARGB colour, with an optional frame. A rounded one that is less
/// than 10 pixels wide or high is a plain bar without a frame.
class VOK_API CRoundArea : public VControl {
 public:
  CRoundArea(VObject* parent, UINT id, CRect rect, int visible, int enabled);

  void SetColor(Gdiplus::Color color);
  void SetRound(int round);
  /// The frame runs `width` pixels inside the edges.
  void SetFrame(int framed, Gdiplus::Color color, int width);

 protected:
  void DrawControl(HDC& dc, CRect paint) override;

 private:
  Gdiplus::Color color_ = 0xC82B2B2B;
  int round_ = 1;
  int framed_ = 0;
  Gdiplus::Color frame_color_ = 0xFF050505;
  int frame_width_ = 1;
};

}  // namespace Vok
