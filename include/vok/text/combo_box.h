#pragma once

#include <vok/detail/combo_base.h>

#include <optional>

namespace Vok {

class CEditWnd2;

/// A combo box on a strip of four frames (normal, hover, down, disabled) that SetImage gives it,
/// whose right 32 pixels, the place for an arrow, are not stretched. The drop-down shows up to four
/// rows, and a click while it is open closes it. The alignment is that of the rows and the editor;
/// the text on the face is always at the left.
///
/// After SetShowEdit, ShowEdit lets the user retype the title, which changes no item. That sends
/// NOTIFY_EDIT_BEGIN, NOTIFY_EDIT_CHANGED and NOTIFY_EDIT_END, all with (0, 0). A double click on
/// the text does the same in a derived class that sets double_click_.
class VOK_API VComboBox : public detail::ComboBase {
 public:
  VComboBox(VObject* parent, UINT id, CRect rect, int visible, int enabled);
  ~VComboBox() override;

  int SetControlFocus(int focus) override;
  LRESULT OnMessage(UINT id, UINT code, WPARAM wparam, LPARAM lparam) override;
  void SetControlRect(CRect rect) override;

  int GetItemCount() const { return items_.size(); }
  CString GetItemText(int index) const { return items_.Get(index, &ComboItem::text); }
  /// Repaints and returns 1, but the face keeps its own margins.
  int SetShowModeMID(int left, int top, int right, int bottom);

  void SetShowEdit(int allow) { edit_allowed_ = allow; }
  void ShowEdit();
  /// Stores the title without repainting. Throws CStringException for null.
  void SetEditText(LPCWSTR text);
  /// The text of the edit window while that is open, else the title.
  CString GetEditText() const;
  CString GetTitleEx() const { return title_; }
  /// The background of the edit window; 0xFFFFFFFF gives it the system's colours.
  void SetEditBKColor(COLORREF color) { edit_back_color_ = color; }
  COLORREF GetEditBKColor() const { return edit_back_color_; }
  COLORREF GetEditTextColor() const;
  /// The edit window's font. It is made on first use and does not follow later changes.
  HFONT GetDefaultFont();
  /// The edit window's place in window coordinates, always worked out anew, whatever was set.
  CRect GetTextRect() { return CalcTextRect(1); }
  void SetTextRect(CRect rect) { text_rect_ = rect; }
  /// Takes over `window` and destroys the edit window it had.
  void SetEditWindow(CEditWnd2* window);

 protected:
  void SetControlTitle(LPCWSTR text) override;
  int OnControlLButtonDown(UINT flags, CPoint point) override;
  int OnControlLButtonDblClk(UINT flags, CPoint point) override;

  void HideEdit();
  CRect CalcTextRect(int recompute);
  void ResetTextRect();

  CRect margins_{4, 4, 35, 4};

 private:
  void DrawColumn(Gdiplus::Graphics& g, int column, CRect cell) override;
  int DropDownHeight(int items) const override;
  bool ClickOnlyCloses() override;

  std::optional<DWORD> closed_at_;
  bool open_at_press_ = false;
  int edit_allowed_ = 0;
  COLORREF edit_back_color_ = 0xFBFBFB;
  detail::UniqueFont edit_font_;
  std::unique_ptr<CEditWnd2> edit_;  // After the font, which it uses.
};

/// A combo box without a frame or an editor: aligned text, and the first frame of its image as an
/// arrow at the right. Every click opens the drop-down anew. The drop-down is 30 pixels high for
/// each row, up to five, but its rows are 40: it shows its bar, and scrolls, for any rows at all.
class VOK_API VComboBox2 : public detail::ComboBase {
 public:
  VComboBox2(VObject* parent, UINT id, CRect rect, int visible, int enabled);

  void SetControlRect(CRect rect) override;

  /// In control coordinates, until the control is next moved. Only left and right count.
  void SetTextRect(CRect rect) { text_rect_ = rect; }
  /// Only stores.
  void SetPopWnd(int pop) { pop_window_ = pop != 0; }

 protected:
  void ResetTextRect();

  bool pop_window_ = true;

 private:
  void DrawColumn(Gdiplus::Graphics& g, int column, CRect cell) override;
  int DropDownHeight(int items) const override;
};

/// A swatch that is pressed like a button, for the host to open a colour picker of its choice.
///
/// Sends NOTIFY_PRESS (0, 0) for a press inside, and NOTIFY_CLICK (0, 0) for any release inside.
class VOK_API CColorCombo : public detail::ButtonBase {
 public:
  CColorCombo(VObject* parent, UINT id, CRect rect, int visible, int enabled);

  void SetControlEnabled(int enabled) override;

  void SetAreaColor(Gdiplus::Color color);
  /// Only stores. An image from SetImage is not drawn either.
  void SetIsOpen(bool open) { open_ = open; }

 protected:
  int OnControlLButtonUp(UINT flags, CPoint point) override;

  Gdiplus::Color area_color_ = 0xFEFFFF00;
  bool open_ = false;

 private:
  void DrawColumn(Gdiplus::Graphics& g, int column, CRect cell) override;
};

}  // namespace Vok
