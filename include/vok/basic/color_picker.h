#pragma once

#include <vok/panel.h>

#include <array>
#include <span>

namespace Vok {

class CColorButton;
class VEdit;
class VPalette;
class VSpinButton;

namespace detail {

/// A panel of fixed children around a set of swatches (ids from 631). It never scrolls, and takes
/// the mouse between its children too.
class VOK_API SwatchPanel : public VPanel {
 protected:
  using VPanel::VPanel;

  int OnControlMouseMove(UINT, CPoint) override { return enabled_; }
  int OnControlLButtonDown(UINT, CPoint) override { return enabled_; }
  int OnControlLButtonUp(UINT, CPoint) override { return enabled_; }
  int OnControlScroll(int, UINT, CPoint) override { return 1; }

  /// Passes the manager on, and returns whether the children are still to be made.
  bool NeedsChildren(PaintManager* manager);
  /// The swatches lie in a line, each `step` from the one before.
  void MakeSwatches(std::span<const COLORREF> colors, CSize step);
  void PlaceSwatches();
  /// Null for an index out of range, or when the swatch has been removed.
  CColorButton* Swatch(int index) const;
  /// The index of the swatch that this notification chooses, or -1. Black is never chosen.
  int ChosenSwatch(UINT id, UINT code) const;

 private:
  std::vector<WeakPtr<CColorButton>> swatches_;
  CSize step_;
};

}  // namespace detail

/// A whole colour dialog in a panel 320 pixels wide: eight presets (ids 631 to 638), a VPalette
/// (620), the chosen colour (622), spin boxes for red, green and blue (654 to 656) and a
/// hexadecimal field (657), all kept in step. It reads "img_palette_thumb.png" and the spin boxes'
/// arrows.
///
/// Call SetRect once after creating it: until then the chosen colour lies over the spin boxes.
///
/// Sends NOTIFY_COLOR_CHANGED (0, COLORREF), and then passes the child's own notification on,
/// except the palette's and that of an incomplete hexadecimal number.
class VOK_API CColorPalette : public detail::SwatchPanel {
 public:
  CColorPalette(VObject* parent, UINT id, CRect rect, int visible);

  void InitControl(PaintManager* manager) override;
  LRESULT OnMessage(UINT id, UINT code, WPARAM wparam, LPARAM lparam) override;
  void SetControlRect(CRect rect) override;
  /// For the labels, the spin boxes and the field.
  void SetTextColor(Gdiplus::Color color) override;
  /// The frame of the spin boxes and the field. Always returns 1.
  int SetImage(LPCWSTR file, int frames) override;
  using VPanel::SetImage;

  /// These three are the palette's alone: the other children keep their values.
  COLORREF GetSelectColor() const;
  void SetSelectColor(COLORREF color);
  int SetThumbImage(LPCWSTR file);

  /// Asks for a repaint of the panel and of each visible child.
  void UpdateControlEx(int erase);

 private:
  std::array<VControlFont*, 4> Fields() const;
  void PlaceChildren(const CRect& chosen, int first_row);
  COLORREF SpinColor() const;
  void ShowInSpins(COLORREF color);
  void ShowInHexField(COLORREF color);
  void ShowEverywhere(COLORREF color);
  void SetSelItemColor(COLORREF color);

  detail::WeakPtr<VPalette> palette_;
  detail::WeakPtr<CColorButton> chosen_;
  std::array<detail::WeakPtr<VSpinButton>, 3> spins_;
  detail::WeakPtr<VEdit> hex_field_;
  std::array<detail::WeakPtr<VControlFont>, 4> labels_;
};

/// A column of seven swatches: red, green, blue, yellow, magenta, cyan and white.
///
/// Sends NOTIFY_COLOR_CHANGED (index, COLORREF) for a press, and passes the swatches' own
/// notifications on.
class VOK_API CColorSelect : public detail::SwatchPanel {
 public:
  CColorSelect(VObject* parent, UINT id, CRect rect, int visible);

  void InitControl(PaintManager* manager) override;
  LRESULT OnMessage(UINT id, UINT code, WPARAM wparam, LPARAM lparam) override;
  void SetControlRect(CRect rect) override;

  /// Checks a swatch, or none for -1. Other values are ignored.
  void SetColorIndex(int index);
  /// These two do nothing: the colour reaches the host only in the notification.
  COLORREF GetSelectColor() const { return 0; }
  void SetSelectColor(COLORREF) {}
};

}  // namespace Vok
