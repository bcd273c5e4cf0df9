// Buttons of which one in a group is checked. A group is the siblings of one class that have the
// same group name, under any parent: a panel, a dialog, a popup or a menu.
#pragma once

#include <vok/detail/check_base.h>

namespace Vok {

/// A radio button: a frame of an eight-frame strip (normal, hover, down, disabled, then the same
/// checked) at the left, and the title beside it. Its class name is "RadioButton".
///
/// Sends NOTIFY_CLICK (0, 0), also when it was checked already, and NOTIFY_KEY_CHECK (0, the check)
/// for Space or its hotkey.
class VOK_API CRadioButton : public detail::GroupButton {
 public:
  CRadioButton(VObject* parent, UINT id, CRect rect, LPCWSTR title, int visible, int enabled);

  LPCWSTR GetClassNameW() const override { return L"RadioButton"; }

 protected:
  void DrawColumn(Gdiplus::Graphics& g, int column, CRect cell) override;
};

/// A radio button with a strip of four frames: normal, hover, checked or down, and disabled. Hidden
/// and disabled members of its group keep their check.
///
/// Sends what CRadioButton sends.
class VOK_API CSelectButton : public detail::GroupButton {
 public:
  CSelectButton(VObject* parent, UINT id, CRect rect, LPCWSTR title, int visible, int enabled);

  LPCWSTR GetClassNameW() const override { return L"CSelectButton"; }

 protected:
  void DrawColumn(Gdiplus::Graphics& g, int column, CRect cell) override;
  int ColumnCount() const override { return detail::kLookCount; }
  int ShownColumn() const override { return check_ && enabled_ ? detail::kDown : state_.look(); }
};

/// A radio button that is only a centred title: white, or Manager's select colour when checked. Its
/// group is "KeyLayerButton" to begin with.
///
/// Sends what CRadioButton sends.
class VOK_API KeyLayerButton : public detail::GroupButton {
 public:
  KeyLayerButton(VObject* parent, UINT id, CRect rect, LPCWSTR title, int visible, int enabled);

  LPCWSTR GetClassNameW() const override { return L"KeyLayerButton"; }

 protected:
  void DrawColumn(Gdiplus::Graphics& g, int column, CRect cell) override;
};

/// A colour swatch, or its stretched image, that is checked as soon as it is pressed. Hidden and
/// disabled members of its group keep their check. The pointer alone does not repaint it, and keys
/// do not check it. Its class name is "ColorButton".
///
/// Sends NOTIFY_PRESS (0, 0), with the rest of the group already unchecked, and NOTIFY_CLICK (0,
/// 0).
class VOK_API CColorButton : public detail::GroupButton {
 public:
  CColorButton(VObject* parent, UINT id, CRect rect, int visible, int enabled);

  LPCWSTR GetClassNameW() const override { return L"ColorButton"; }
  int SetControlFocus(int focus) override { return VControl::SetControlFocus(focus); }

  COLORREF GetColor() const { return color_; }
  void SetColor(COLORREF color) { SetAndRepaint(color_, color); }
  /// Trades the outline that follows the state for a fixed double border. Does not repaint.
  void SetVisibleBorder(bool visible) { fixed_border_ = visible; }

 protected:
  int OnControlMouseMove(UINT flags, CPoint point) override;
  int OnControlLButtonDown(UINT flags, CPoint point) override;
  int OnControlLButtonUp(UINT flags, CPoint point) override;
  int OnControlKeyDown(UINT key, UINT repeat, UINT modifiers) override;
  void DrawColumn(Gdiplus::Graphics& g, int column, CRect cell) override;
  int ColumnCount() const override { return detail::kLookCount; }
  int ShownColumn() const override { return check_ ? detail::kDown : state_.look(); }
  void StoreCheck(int check) override;

 private:
  COLORREF color_ = 0xFFFFFF;
  bool fixed_border_ = false;
};

}  // namespace Vok
