#pragma once

#include <vok/control_font.h>

namespace Vok {

/// A colour field, with the hue across and the lightness down, and a saturation bar to its right.
/// It keeps whole degrees and steps of 1/200, so a colour that is set may read back a little off.
///
/// Sends NOTIFY_COLOR_CHANGED: (COLORREF, 0) for a press on a colour other than the last one sent
/// so or set, and (0, 0) for each move of a drag on the bar. Drags change the colour but send none
/// with it, so the next press sends it even where a drag ended.
class VOK_API VPalette : public VControlFont {
 public:
  VPalette(VObject* parent, UINT id, CRect rect, int visible);

  void InitControl(PaintManager* manager) override;
  void SetControlRect(CRect rect) override;
  void SetControlEnabled(int enabled) override;

  COLORREF GetSelectColor() const;
  void SetSelectColor(COLORREF color);
  /// The marker beside the bar: the first of four frames of a skin file. Always returns 0.
  int SetThumbImage(LPCWSTR file);
  /// The height of the field and the bar, 150 at first. The mouse follows it from the next SetRect.
  void SetPalletHeight(int height);
  int GetPalletHeight() const { return height_; }

 protected:
  void DrawControl(HDC& dc, CRect paint) override;
  int OnControlMouseMove(UINT flags, CPoint point) override;
  int OnControlLButtonDown(UINT flags, CPoint point) override;
  int OnControlLButtonUp(UINT flags, CPoint point) override;
  int OnControlScroll(int bar, UINT down, CPoint point) override;

 private:
  enum class Drag { kNone, kField, kBar };

  void LayOut();
  void PlaceRing();
  CRect BarThumbRect(int saturation) const;
  void RepaintWithThumb();
  void PickFromField(CPoint point);
  void PickFromBar(CPoint point);

  int hue_ = 180;
  int saturation_ = 200;
  int lightness_ = 120;
  COLORREF reported_ = GetSelectColor();
  int height_ = 150;
  CRect field_;
  CRect bar_;
  CPoint ring_;
  Drag drag_ = Drag::kNone;
  detail::ImageStrip bar_thumb_;
};

/// A colour wheel, which SetImage gives it. It picks the colour that the window shows under the
/// mouse pointer, within 80 pixels of its centre. Its ring first appears with a new rectangle or a
/// press.
///
/// Sends NOTIFY_COLOR_CHANGED (0, COLORREF) when the ring moves, and NOTIFY_CLICK (0, COLORREF) on
/// every release.
class VOK_API CirclePalette : public VControlFont {
 public:
  CirclePalette(VObject* parent, UINT id, CRect rect, int visible, int enabled);

  void SetControlRect(CRect rect) override;
  /// These do not repaint.
  int SetImage(UINT resource_id, CString resource_type, int frames) override;
  int SetImage(LPCWSTR file, int frames) override;

  COLORREF GetSelectColor() const { return color_; }
  /// How far a window point is from the centre, in whole pixels.
  int GetDistanse(CPoint point) const;
  /// Moves the ring to a window point. The colour comes from under the real pointer, and stays as
  /// it is when that pixel cannot be read. Always returns 0.
  int MoveThumbPos(CPoint point);

 protected:
  void DrawControl(HDC& dc, CRect paint) override;
  int OnControlMouseMove(UINT flags, CPoint point) override;
  int OnControlLButtonDown(UINT flags, CPoint point) override;
  int OnControlLButtonUp(UINT flags, CPoint point) override;

 private:
  bool dragging_ = false;
  CRect thumb_;
  CPoint last_point_;
  COLORREF color_ = RGB(255, 0, 0);
};

}  // namespace Vok
