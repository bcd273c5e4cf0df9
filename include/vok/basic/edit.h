#pragma once

#include <vok/control_font.h>
#include <vok/detail/button_state.h>

#include <memory>

namespace Vok {

class CEditWnd;

/// A text field. It draws its own face, on a strip of four frames (normal, hover, editing,
/// disabled) that SetImage gives it, and lays a system edit window over the text only while that
/// is being edited. The title is the text; a grey tip shows while it is empty. Both are drawn as
/// typed: an ampersand shows as itself, as it does in the edit window.
///
/// Every notification has (0, 0): NOTIFY_PRESS and NOTIFY_CLICK for the field, NOTIFY_SUB_ITEM and
/// NOTIFY_EDIT_ICON for a press and a release on the icon, and NOTIFY_EDIT_BEGIN,
/// NOTIFY_EDIT_CHANGED and NOTIFY_EDIT_END. The last usually comes twice: once when the edit window
/// loses the keyboard and once when it is closed.
///
/// GetTitle ends the editing. Use GetEditText or GetTitleEx to read the text while it goes on.
class VOK_API VEdit : public VControlFont {
 public:
  VEdit(VObject* parent, UINT id, CRect rect, LPCWSTR tip, int visible, int enabled);
  ~VEdit() override;

  int SetControlFocus(int focus) override;
  /// An open edit window stays where it is.
  void SetControlRect(CRect rect) override;
  void SetControlEnabled(int enabled) override;

  // The setters only store. The edit window takes these options when it is first opened.

  void EnablePassWord(int enable) { password_ = enable; }
  int IsPassWordMode() const { return password_; }
  void SetPassWordChar(wchar_t character) { password_char_ = character; }
  wchar_t GetPassWordChar() const { return password_char_; }
  void EnableMultLine(int enable) { multi_line_ = enable; }
  int IsMultLineMode() const { return multi_line_; }
  /// A read-only field does not open its edit window.
  void SetReadOnly(int read_only) { read_only_ = read_only; }
  int IsReadOnly() const { return read_only_; }
  void SetNumberOnly(int number_only) { number_only_ = number_only; }
  int IsNumberOnly() const { return number_only_; }
  void SetLimitText(int characters) { limit_ = characters; }
  int GetLimitText() const { return limit_; }

  // These count at any time.

  /// With 0, typed characters are dropped.
  void EnableCharMessage(int enable) { char_messages_ = enable; }
  int GetCharMessage() const { return char_messages_; }
  /// The background of the edit window; 0xFFFFFFFF gives it the system's colours.
  void SetEditBKColor(COLORREF color) { edit_back_color_ = color; }
  COLORREF GetEditBKColor() const { return edit_back_color_; }
  COLORREF GetEditTextColor() const;

  void SetTipInfo(LPCWSTR tip) { tip_ = tip; }
  /// Stores the title without repainting or telling an open edit window. Like SetTitle, it throws
  /// CStringException for null.
  void SetEditText(LPCWSTR text);
  /// The text of the edit window while that is open, else the title.
  CString GetEditText() const;
  CString GetTitleEx() const { return title_; }

  /// The GDI font of the face and the edit window. It is made on first use and does not follow
  /// later changes of the control's font until SetEditFont is called.
  HFONT GetDefaultFont();
  void SetEditFont();
  void SetEditFont(LPCWSTR face, int size, int bold, int underline, int italic);

  /// Fixes where the text goes, in window coordinates.
  void SetTextRect(CRect rect);
  CRect GetTextRect();
  /// An icon at the right end, from the skin folder: normal, hover and pressed frames.
  int SetIconImage(LPCWSTR file, int frames);

  int IsEditFocused() const;
  /// Null unless the edit window is open.
  HWND GetEditHwnd() const;
  /// Takes over `window` and destroys the edit window it had. After null, the next editing makes a
  /// new one with the current options.
  void SetEditWindow(CEditWnd* window);

 protected:
  void DrawControl(HDC& dc, CRect paint) override;
  void SetControlTitle(LPCWSTR text) override;
  CString GetControlTitle() override;
  int OnControlMouseMove(UINT flags, CPoint point) override;
  int OnControlLButtonDown(UINT flags, CPoint point) override;
  int OnControlLButtonUp(UINT flags, CPoint point) override;
  int OnControlKeyDown(UINT key, UINT repeat, UINT modifiers) override;

  void ShowEdit();
  void HideEdit();
  CRect CalcTextRect(int recompute);

 private:
  CRect IconRect() const;
  void DrawFaceText(int column, const CRect& cell);
  bool SetLooks(detail::Look field, detail::Look icon);

  CString tip_;
  int password_ = 0;
  int multi_line_ = 0;
  int read_only_ = 0;
  int number_only_ = 0;
  int char_messages_ = 1;
  int limit_;
  wchar_t password_char_;
  COLORREF edit_back_color_ = 0x222527;
  detail::UniqueFont edit_font_;
  detail::ButtonState state_;  // The down look is that of editing.
  detail::ButtonState icon_state_;
  detail::ImageStrip icon_;
  CRect text_rect_;
  bool text_rect_fixed_ = false;
  std::unique_ptr<CEditWnd> edit_;  // After the font, which it uses.
};

}  // namespace Vok
