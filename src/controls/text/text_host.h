#pragma once

#include <vok/paint_manager.h>
#include <vok/text/rich_edit.h>

#include <imm.h>
#include <textserv.h>

#include <optional>
#include <set>

namespace Vok {

/// What the system's text services have in place of a window: it answers their questions and
/// carries out their requests with a VRichEdit, its scroll bars and its PaintManager. It goes on
/// answering, to no effect, once those are gone.
class CTxtWinHost : public ITextHost {
 public:
  /// Takes the style and the first text from `creation`. Null when there are no text services.
  static detail::ComPtr<CTxtWinHost> Create(VRichEdit& owner, const CREATESTRUCTW& creation);

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override;

  HDC TxGetDC() override;
  INT TxReleaseDC(HDC) override { return 1; }
  BOOL TxShowScrollBar(INT bars, BOOL show) override;
  BOOL TxEnableScrollBar(INT bars, INT arrows) override;
  BOOL TxSetScrollRange(INT bar, LONG min, INT max, BOOL redraw) override;
  BOOL TxSetScrollPos(INT bar, INT position, BOOL redraw) override;
  void TxInvalidateRect(LPCRECT rect, BOOL erase) override;
  void TxViewChange(BOOL update) override;
  BOOL TxCreateCaret(HBITMAP bitmap, INT width, INT height) override;
  BOOL TxShowCaret(BOOL show) override;
  BOOL TxSetCaretPos(INT x, INT y) override;
  BOOL TxSetTimer(UINT id, UINT period_ms) override;
  void TxKillTimer(UINT id) override;
  void TxScrollWindowEx(INT, INT, LPCRECT, LPCRECT, HRGN, LPRECT, UINT) override {}
  void TxSetCapture(BOOL capture) override;
  void TxSetFocus() override;
  void TxSetCursor(HCURSOR cursor, BOOL text) override;
  BOOL TxScreenToClient(LPPOINT point) override { return ScreenToClient(window(), point); }
  BOOL TxClientToScreen(LPPOINT point) override { return ClientToScreen(window(), point); }
  HRESULT TxActivate(LONG*) override { return S_OK; }
  HRESULT TxDeactivate(LONG) override { return S_OK; }
  HRESULT TxGetClientRect(LPRECT rect) override { return Answer(rect, client_); }
  HRESULT TxGetViewInset(LPRECT inset) override { return Answer(inset, RECT{}); }
  HRESULT TxGetCharFormat(const CHARFORMATW** format) override;
  HRESULT TxGetParaFormat(const PARAFORMAT** format) override;
  COLORREF TxGetSysColor(int index) override;
  HRESULT TxGetBackStyle(TXTBACKSTYLE* style) override;
  HRESULT TxGetMaxLength(DWORD* length) override { return Answer(length, max_length_); }
  HRESULT TxGetScrollBars(DWORD* bars) override { return Answer(bars, scroll_style_); }
  HRESULT TxGetPasswordChar(WCHAR* character) override;
  HRESULT TxGetAcceleratorPos(LONG* position) override { return Answer(position, -1); }
  HRESULT TxGetExtent(LPSIZEL extent) override;
  HRESULT OnTxCharFormatChange(const CHARFORMATW*) override { return S_OK; }
  HRESULT OnTxParaFormatChange(const PARAFORMAT*) override { return S_OK; }
  HRESULT TxGetPropertyBits(DWORD mask, DWORD* bits) override { return Answer(bits, bits_ & mask); }
  HRESULT TxNotify(DWORD code, void* data) override;
  HIMC TxImmGetContext() override { return nullptr; }
  void TxImmReleaseContext(HIMC) override {}
  HRESULT TxGetSelectionBarWidth(LONG* width) override { return Answer(width, 0); }

  ITextServices& services() const { return *services_; }
  const CRect& client() const { return client_; }
  /// Whether the text services hold the mouse, as they do during a selection.
  bool captured() const { return captured_ && window() && GetCapture() == window(); }
  const std::set<UINT>& timers() const { return timers_; }
  CHARFORMAT2W& char_format() { return char_format_; }
  PARAFORMAT2& para_format() { return para_format_; }

  // Each of these tells the text services of the change.

  void SetClientRect(const CRect& rect);
  void SetFont(const LOGFONTW& font);
  void SetTextColor(COLORREF color);
  void SetMaxLength(int characters);
  /// Takes one of the TXTBIT_* values that TxGetPropertyBits reports.
  void SetProperty(DWORD bit, bool on);

 private:
  CTxtWinHost(VRichEdit& owner, DWORD style);
  virtual ~CTxtWinHost();

  template <class T>
  static HRESULT Answer(T* out, const std::type_identity_t<T>& value) {
    *out = value;
    return S_OK;
  }

  HWND window() const { return manager_ ? manager_->GetPaintWnd() : nullptr; }
  bool layered() const { return manager_ && manager_->IsLayered(); }
  VScroll* Bar(INT bar) const;
  void ShowBars(INT bars, bool show);
  void Announce(DWORD mask, DWORD bits);
  LRESULT Send(UINT message, WPARAM wparam, LPARAM lparam);
  void AnnounceCharFormat(DWORD changed);
  void TakeFont(const LOGFONTW& font);

  detail::WeakPtr<VRichEdit> owner_;
  detail::WeakPtr<PaintManager> manager_;
  ULONG references_ = 1;
  detail::ComPtr<ITextServices> services_;
  DWORD scroll_style_;
  DWORD bits_;
  DWORD max_length_;
  CRect client_;
  CHARFORMAT2W char_format_{};
  PARAFORMAT2 para_format_{};
  std::set<UINT> timers_;
  std::optional<detail::WindowDC> screen_;  // To measure with when the window is gone.
  bool captured_ = false;
  bool caret_shown_ = false;
  bool laying_out_ = false;
};

}  // namespace Vok
