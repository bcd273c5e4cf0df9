#pragma once

#include <vok/detail/button_state.h>
#include <vok/panel.h>

#include <richedit.h>

namespace Vok {

class CTxtWinHost;

/// A windowless rich text field on the system's text services (Msftedit.dll).
///
/// Its image (SetImage) has four frames: normal, hover, pressed or focused, and disabled. The tip
/// text shows while the field is empty, and only over such an image.
///
/// Sends NOTIFY_PRESS (0, 0) and NOTIFY_CLICK (0, 0) unless it is read-only, and passes its scroll
/// bars' notifications on. Changes of the text are not notified: override OnTxNotify for those.
///
/// The text services exist from InitControl on. Until then the wrappers do nothing and return 0 or
/// an empty string; of the settings made before, the window style, the limit, the rich flag, the
/// title, the font and the text colour count.
///
/// A visible, enabled rich edit consumes every right-button release in its window, wherever the
/// pointer is. While focused it takes the menu commands 101 to 107 for its context menu's.
class VOK_API VRichEdit : public VPanel {
 public:
  /// The field starts enabled, whatever `enabled` is.
  VRichEdit(VObject* parent, UINT id, CRect rect, LPCWSTR tip, int visible, int enabled);
  ~VRichEdit() override;

  void InitControl(PaintManager* manager) override;
  int SetControlFocus(int focus) override;
  LRESULT OnWindowMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  LRESULT OnMessage(UINT id, UINT code, WPARAM wparam, LPARAM lparam) override;
  void SetControlRect(CRect rect) override;
  void SetControlWndVisible(int visible) override;
  void SetControlEnabled(int enabled) override;
  void SetTextFont(CString face) override;
  void SetTextColor(Gdiplus::Color color) override;

  /// Returns the text services' HRESULT, or 1 without them. `result` may be null.
  virtual LRESULT TxSendMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result);
  /// Whether a change of the view is to be repainted.
  virtual int OnTxViewChanged(BOOL update);
  /// An EN_* notification of the text services.
  virtual void OnTxNotify(DWORD code, void* data);

  // Text.

  LONG GetTextLength(DWORD flags = GTL_DEFAULT);
  /// An `end` of -1 is the end of the text.
  CString GetTextRange(LONG start, LONG end);
  int InsertText(LONG position, LPCWSTR text, int can_undo = 0);
  int AppendText(LPCWSTR text, int can_undo = 0);
  int GetModify() { return Holds(EM_GETMODIFY); }
  void SetModify(int modified = 1) { Send(EM_SETMODIFY, modified); }
  /// Does not repaint.
  void SetTipInfo(LPCWSTR text) { tip_ = text; }

  /// Both return the text services' count of characters, or 0 on failure. A save that fails leaves
  /// an existing file as it was; loading a file that is not RTF may leave the field empty.
  DWORD LoadRtf(LPCWSTR path);
  DWORD SaveRtf(LPCWSTR path);
  LONG StreamIn(int format, EDITSTREAM& stream) { return Send(EM_STREAMIN, format, &stream); }
  LONG StreamOut(int format, EDITSTREAM& stream) { return Send(EM_STREAMOUT, format, &stream); }

  // Selection.

  void GetSel(CHARRANGE& range) { Send(EM_EXGETSEL, 0, &range); }
  void GetSel(LONG& start, LONG& end);
  int SetSel(CHARRANGE range) { return Send(EM_EXSETSEL, 0, &range); }
  int SetSel(LONG start, LONG end) { return SetSel({start, end}); }
  int SetSelAll() { return SetSel(0, -1); }
  int SetSelNone() { return SetSel(-1, 0); }
  void ReplaceSel(LPCWSTR text, int can_undo = 0);
  void ReplaceSelW(LPCWSTR text, int can_undo = 0) { ReplaceSel(text, can_undo); }
  CString GetSelText();
  WORD GetSelectionType() { return static_cast<WORD>(Send(EM_SELECTIONTYPE)); }
  void HideSelection(int hide = 1, int change_style = 0);
  void ScrollCaret() { Send(EM_SCROLLCARET); }

  // Formats. Each operation fills in its structure's size.

  DWORD GetDefaultCharFormat(CHARFORMAT2W& format);
  DWORD GetSelectionCharFormat(CHARFORMAT2W& format);
  int SetDefaultCharFormat(CHARFORMAT2W& format);
  int SetSelectionCharFormat(CHARFORMAT2W& format);
  int SetWordCharFormat(CHARFORMAT2W& format);
  DWORD GetParaFormat(PARAFORMAT2& format);
  int SetParaFormat(PARAFORMAT2& format);
  using VControlFont::SetFont;
  /// Makes the control's face, size and style the default font of the text.
  void SetFont();
  /// Sets the default font of the text, and leaves the control's own settings alone.
  void SetFont(LPCWSTR face, int size, int bold, int underline, int italic);
  /// The caller owns the font.
  HFONT GetDefaultFont() const;
  COLORREF GetTextColor() const { return text_rgb_; }
  /// The text follows with the next SetRect.
  void SetTextPadding(RECT padding);
  RECT GetTextPadding() const { return padding_; }
  /// Only CLogonEdit draws the icon.
  int SetIconImage(LPCWSTR file, int frames = 1);

  // Undo, clipboard and zoom.

  int CanUndo() { return Holds(EM_CANUNDO); }
  int CanRedo() { return Holds(EM_CANREDO); }
  int CanPaste() { return Holds(EM_CANPASTE); }
  int Undo() { return Holds(EM_UNDO); }
  int Redo() { return Holds(EM_REDO); }
  /// Deletes all of the text, not just the selection.
  void Clear();
  void Cut() { Send(WM_CUT); }
  void Copy() { Send(WM_COPY); }
  void Paste() { Send(WM_PASTE); }
  void EmptyUndoBuffer() { Send(EM_EMPTYUNDOBUFFER); }
  UINT SetUndoLimit(UINT limit) { return Send(EM_SETUNDOLIMIT, limit); }
  int GetZoom(int& numerator, int& denominator);
  /// Both must be from 0 to 64.
  int SetZoom(int numerator, int denominator);
  int SetZoomOff() { return SetZoom(0, 0); }

  // Lines and scrolling.

  int GetLineCount() { return Send(EM_GETLINECOUNT); }
  CString GetLine(int line, int max_length);
  int LineIndex(int line = -1) { return Send(EM_LINEINDEX, line); }
  /// Takes the index of any character of the line, as EM_LINELENGTH does.
  int LineLength(int index = -1) { return Send(EM_LINELENGTH, index); }
  int LineScroll(int lines, int characters = 0) { return Holds(EM_LINESCROLL, characters, lines); }
  LONG LineFromChar(LONG index) { return Send(EM_EXLINEFROMCHAR, 0, index); }
  CPoint PosFromChar(UINT index);
  int CharFromPos(CPoint point) { return Send(EM_CHARFROMPOS, 0, &point); }
  void LineUp() { Send(WM_VSCROLL, SB_LINEUP); }
  void LineDown() { Send(WM_VSCROLL, SB_LINEDOWN); }
  void PageUp() { Send(WM_VSCROLL, SB_PAGEUP); }
  void PageDown() { Send(WM_VSCROLL, SB_PAGEDOWN); }
  void HomeUp() { Send(WM_VSCROLL, SB_TOP); }
  void EndDown() { Send(WM_VSCROLL, SB_BOTTOM); }
  void LineLeft() { Send(WM_HSCROLL, SB_LINELEFT); }
  void LineRight() { Send(WM_HSCROLL, SB_LINERIGHT); }
  void PageLeft() { Send(WM_HSCROLL, SB_PAGELEFT); }
  void PageRight() { Send(WM_HSCROLL, SB_PAGERIGHT); }
  void HomeLeft() { Send(WM_HSCROLL, SB_LEFT); }
  void EndRight() { Send(WM_HSCROLL, SB_RIGHT); }

  // Options.

  /// The text services read the style once, in InitControl; later it affects only the layout.
  void SetWinStyle(LONG style) { style_ = style; }
  LONG GetWinStyle() const { return style_; }
  void SetMultiLine(int multi_line);
  int IsMultiLine() const { return (style_ & ES_MULTILINE) != 0; }
  void SetRich(int rich);
  int IsRich() const { return rich_; }
  void SetReadOnly(int read_only);
  int IsReadOnly() const { return read_only_; }
  /// A multi-line field wraps from the start, although GetWordWrap says 0 until this is called.
  void SetWordWrap(int wrap);
  int GetWordWrap() const { return word_wrap_; }
  void SetPassword(int password);
  int GetPassword() const { return password_; }
  /// The default, and 0, show as a black circle.
  void SetPassWordChar(wchar_t character);
  wchar_t GetPassWordChar() const { return password_char_; }
  /// 256 characters at first. Below 1 it is 32,767.
  void SetLimitText(int characters);
  int GetLimitText() const { return limit_; }
  int SetAutoURLDetect(int detect = 1);
  int GetAutoURLDetect() { return Holds(EM_GETAUTOURLDETECT); }
  /// Returns the previous mask. The tip text follows the text only while ENM_CHANGE is set.
  DWORD SetEventMask(DWORD mask) { return Send(EM_SETEVENTMASK, 0, static_cast<LPARAM>(mask)); }
  DWORD GetEventMask() { return Send(EM_GETEVENTMASK); }
  /// Sets the event mask to ENM_DROPFILES | ENM_LINK, whatever the argument, and returns whether
  /// it was 0 before.
  int SetDropAcceptFile(int accept);
  /// The caller releases it.
  IDropTarget* GetTxDropTarget();

  /// These are only kept for the host to read.
  void SetWantTab(int want = 1) { want_tab_ = want; }
  int IsWantTab() const { return want_tab_; }
  void SetWantReturn(int want = 1) { want_return_ = want; }
  int IsWantReturn() const { return want_return_; }
  void SetWantCtrlReturn(int want = 1) { want_ctrl_return_ = want; }
  int IsWantCtrlReturn() const { return want_ctrl_return_; }
  void SetAccumulateDBCMode(int accumulate) { accumulate_dbc_ = accumulate; }
  int IsAccumulateDBCMode() const { return accumulate_dbc_; }

 protected:
  void DrawControl(HDC& dc, CRect paint) override;
  int OnControlTimer() override;
  int OnControlMouseMove(UINT flags, CPoint point) override;
  int OnControlLButtonDown(UINT flags, CPoint point) override;
  int OnControlLButtonUp(UINT flags, CPoint point) override;
  int OnControlScroll(int bar, UINT down, CPoint point) override;
  /// Takes its hotkey. Typing reaches the text services as window messages, not here.
  int OnControlKeyDown(UINT key, UINT repeat, UINT modifiers) override;
  void SetControlTitle(LPCWSTR text) override;
  CString GetControlTitle() override;

  /// `rect` without the padding.
  CRect Padded(CRect rect) const;
  /// Gives `area` to the text, less `bar_room` at its right for the vertical bar, and puts the bars
  /// along its edges.
  void LayOutText(CRect area, int bar_room);
  /// Draws the frame over `area`, with the tip text aligned and moved down as given, unless
  /// `with_tip` is false.
  void DrawFace(HDC dc, const CRect& area, UINT tip_alignment = DT_TOP, int tip_drop = 0,
                bool with_tip = true);
  void DrawContent(HDC dc, const CRect& paint);

  detail::ButtonState state_;
  /// Null before InitControl, and when the text services are not to be had.
  CTxtWinHost* host() const;
  LONG style_ = WS_VSCROLL | ES_AUTOVSCROLL | ES_MULTILINE;
  bool initialised_ = false;
  CString tip_;
  CRect padding_{5, 5, 5, 5};
  detail::ImageStrip icon_;

 private:
  /// Returns the message's result, or 0 without text services.
  LONG Send(UINT message, WPARAM wparam = 0, LPARAM lparam = 0);
  LONG Send(UINT message, WPARAM wparam, const void* data);
  int Holds(UINT message, WPARAM wparam = 0, LPARAM lparam = 0) {
    return Send(message, wparam, lparam) != 0;  // Some answers are -1 for true.
  }
  LONG SendCharFormat(UINT message, WPARAM scope, CHARFORMAT2W& format);

  void RememberText(const CString& text);
  void ApplyTextColor();
  void SetProperty(DWORD bit, int on);
  void TakeKeyboard(bool take);
  LRESULT OnPointerMessage(PaintManager& manager, UINT message, WPARAM wparam, LPARAM lparam);
  void ShowContextMenu(HWND window, CPoint screen_point);
  void RunCommand(WPARAM command);

  detail::ComPtr<IUnknown> host_;
  int want_tab_ = 1;
  int want_return_ = 1;
  int want_ctrl_return_ = 1;
  int rich_ = 1;
  int read_only_ = 0;
  int password_ = 0;
  int word_wrap_ = 0;
  COLORREF text_rgb_ = 0x141414;
  int limit_ = 256;
  int accumulate_dbc_ = 0;
  wchar_t password_char_ = detail::kDefaultPasswordChar;
};

}  // namespace Vok
