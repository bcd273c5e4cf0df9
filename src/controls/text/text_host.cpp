#include "controls/text/text_host.h"

#include "core/cursor.h"

namespace Vok {
namespace {

using detail::ComPtr;

constexpr int kTwipsPerInch = 1440;
constexpr int kHimetricPerInch = 2540;
constexpr DWORD kLongestText = 0x7FFF;
constexpr DWORD kScrollStyles =
    WS_VSCROLL | WS_HSCROLL | ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_DISABLENOSCROLL;
constexpr DWORD kFontMask =
    CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_CHARSET | CFM_FACE | CFM_SIZE;
constexpr wchar_t kBlackCircle = 0x25CF;

static_assert(sizeof(CHARFORMAT2W) == 116 && sizeof(PARAFORMAT2) == 188);

// The library stays loaded. It also exports the ids of its interfaces, which no import library has.
template <class T>
T Export(const char* name) {
  static const HMODULE library = LoadLibraryW(L"Msftedit.dll");
  return library ? reinterpret_cast<T>(reinterpret_cast<void*>(GetProcAddress(library, name)))
                 : nullptr;
}

// What GDI draws in pure black is transparent in a layered window.
COLORREF NotBlack(COLORREF color) {
  return (color & 0xFFFFFF) == 0 ? RGB(1, 0, 0) : color;
}

DWORD MaxLength(int characters) {
  return characters > 0 ? characters : kLongestText;
}

DWORD PropertiesOf(DWORD style) {
  return (style & ES_MULTILINE ? TXTBIT_MULTILINE : 0) |
         (style & ES_READONLY ? TXTBIT_READONLY : 0) |
         (style & ES_PASSWORD ? TXTBIT_USEPASSWORD : 0) |
         (style & ES_NOHIDESEL ? 0 : TXTBIT_HIDESELECTION) |
         (style & (ES_AUTOHSCROLL | WS_HSCROLL) ? 0 : TXTBIT_WORDWRAP);
}

}  // namespace

CTxtWinHost::CTxtWinHost(VRichEdit& owner, DWORD style)
    : owner_(&owner),
      manager_(owner.GetManager()),
      scroll_style_(style & kScrollStyles),
      bits_(PropertiesOf(style) | (owner.IsRich() ? TXTBIT_RICHTEXT : 0)),
      max_length_(MaxLength(owner.GetLimitText())) {
  char_format_.cbSize = sizeof(char_format_);
  char_format_.dwMask = kFontMask | CFM_OFFSET | CFM_COLOR;
  char_format_.crTextColor = layered() ? NotBlack(owner.GetTextColor()) : owner.GetTextColor();
  LOGFONTW font{};
  GetObjectW(detail::UniqueFont(owner.GetDefaultFont()).get(), sizeof(font), &font);
  TakeFont(font);

  para_format_.cbSize = sizeof(para_format_);
  para_format_.dwMask = PFM_ALL;
  para_format_.wAlignment = style & ES_CENTER  ? PFA_CENTER
                            : style & ES_RIGHT ? PFA_RIGHT
                                               : PFA_LEFT;
  para_format_.cTabCount = 1;
  para_format_.rgxTabs[0] = kTwipsPerInch / 2;
}

CTxtWinHost::~CTxtWinHost() {
  if (captured() && !manager_->IsCaptured()) {
    ReleaseCapture();
  }
  // A field that was removed while in use ends later, when the caret may be another's.
  const VControl* focus = manager_ ? manager_->GetFocusControl() : nullptr;
  if (caret_shown_ && window() && window() == GetFocus() && !(focus && focus->IsFocused())) {
    DestroyCaret();
    manager_->ShowCaret(0);
  }
  if (services_) {
    services_->OnTxInPlaceDeactivate();
    services_.reset();
  }
}

ComPtr<CTxtWinHost> CTxtWinHost::Create(VRichEdit& owner, const CREATESTRUCTW& creation) {
  const auto create = Export<PCreateTextServices>("CreateTextServices");
  const auto* services_id = Export<const IID*>("IID_ITextServices");
  ComPtr<CTxtWinHost> host(new CTxtWinHost(owner, creation.style));
  IUnknown* created = nullptr;
  if (!create || !services_id || FAILED(create(nullptr, host.get(), &created))) {
    return nullptr;
  }
  void* services = nullptr;
  if (FAILED(ComPtr<IUnknown>(created)->QueryInterface(*services_id, &services))) {
    return nullptr;
  }
  host->services_.reset(static_cast<ITextServices*>(services));
  if (creation.lpszName && *creation.lpszName &&
      FAILED(host->services_->TxSetText(creation.lpszName))) {
    return nullptr;
  }
  return host;
}

HRESULT CTxtWinHost::QueryInterface(REFIID id, void** object) {
  const auto* host_id = Export<const IID*>("IID_ITextHost");
  if (id != IID_IUnknown && !(host_id && id == *host_id)) {
    *object = nullptr;
    return E_NOINTERFACE;
  }
  AddRef();
  return Answer(object, static_cast<ITextHost*>(this));
}

ULONG CTxtWinHost::Release() {
  if (references_ > 1) {
    return --references_;
  }
  delete this;
  return 0;
}

HDC CTxtWinHost::TxGetDC() {
  if (window()) {
    return manager_->GetPaintDC();
  }
  return (screen_ ? *screen_ : screen_.emplace()).get();
}

VScroll* CTxtWinHost::Bar(INT bar) const {
  if (owner_ && bar == SB_VERT) {
    return owner_->GetScrollVertical();
  }
  return owner_ && bar == SB_HORZ ? owner_->GetScrollHorizontal() : nullptr;
}

void CTxtWinHost::ShowBars(INT bars, bool show) {
  for (const INT which : {SB_VERT, SB_HORZ}) {
    if (VScroll* bar = bars == which || bars == SB_BOTH ? Bar(which) : nullptr) {
      bar->SetVisible(show);
    }
  }
}

BOOL CTxtWinHost::TxShowScrollBar(INT bars, BOOL show) {
  ShowBars(bars, show);
  // A new width wraps the text anew, which brings the text services back here.
  if (bars == SB_VERT && Bar(SB_VERT) && !std::exchange(laying_out_, true)) {
    owner_->SetRect(owner_->GetRect());
    laying_out_ = false;
  }
  return TRUE;
}

BOOL CTxtWinHost::TxEnableScrollBar(INT bars, INT arrows) {
  ShowBars(bars, arrows != ESB_DISABLE_BOTH);
  return TRUE;
}

BOOL CTxtWinHost::TxSetScrollRange(INT which, LONG min, INT max, BOOL) {
  if (VScroll* bar = Bar(which)) {
    const bool needed = max - min > (which == SB_VERT ? client_.Height() : client_.Width());
    if (needed && bar->GetScrollMaxRange() != max - min) {
      bar->SetScrollMaxRange(max - min);
      bar->UpdateControl(1, 0);
    }
    bar->SetVisible(needed);
  }
  return TRUE;
}

BOOL CTxtWinHost::TxSetScrollPos(INT which, INT position, BOOL) {
  VScroll* bar = Bar(which);
  if (!bar || bar->IsChangeing()) {
    return TRUE;
  }
  if (which == SB_VERT) {
    bar->SetScrollCurrentPosEx(position);
    bar->SetVisible(1);
  } else {
    bar->SetScrollCurrentPos(position);
  }
  bar->UpdateControl(1, 0);
  return TRUE;
}

void CTxtWinHost::TxInvalidateRect(LPCRECT rect, BOOL) {
  if (manager_) {
    manager_->InvalidateRect(rect ? CRect(*rect) : client_, FALSE);
  }
}

void CTxtWinHost::TxViewChange(BOOL update) {
  if (owner_ && owner_->OnTxViewChanged(update)) {
    TxInvalidateRect(nullptr, FALSE);
  }
}

BOOL CTxtWinHost::TxCreateCaret(HBITMAP bitmap, INT width, INT height) {
  return layered() ? manager_->CreateCaret(bitmap, width, height)
                   : window() && CreateCaret(window(), bitmap, width, height);
}

BOOL CTxtWinHost::TxShowCaret(BOOL show) {
  caret_shown_ = show;
  if (!owner_ || !window()) {
    return TRUE;
  }
  if (layered()) {
    const bool editable = !owner_->IsReadOnly() && owner_->IsVisible() && owner_->IsEnabled();
    manager_->ShowCaret(show && (editable || owner_.get() != manager_->GetCurrentCaretObject()));
  } else {
    show ? ShowCaret(window()) : HideCaret(window());
  }
  return TRUE;
}

BOOL CTxtWinHost::TxSetCaretPos(INT x, INT y) {
  if (!layered()) {
    return SetCaretPos(x, y);
  }
  manager_->SetCaretPos(owner_.get(), x, y);
  return TRUE;
}

BOOL CTxtWinHost::TxSetTimer(UINT id, UINT period_ms) {
  timers_.insert(id);
  return manager_ && manager_->SetTimer(owner_.get(), id, period_ms) == 1;
}

void CTxtWinHost::TxKillTimer(UINT id) {
  timers_.erase(id);
  if (manager_ && owner_) {
    manager_->KillTimer(owner_.get(), id);
  }
}

void CTxtWinHost::TxSetCapture(BOOL capture) {
  captured_ = capture;
  if (!window()) {
    return;
  }
  if (capture) {
    SetCapture(window());
  } else {
    ReleaseCapture();
  }
}

void CTxtWinHost::TxSetFocus() {
  if (owner_) {
    owner_->SetControlFocus(1);
  }
}

void CTxtWinHost::TxSetCursor(HCURSOR cursor, BOOL) {
  ShowPointer(cursor);
}

HRESULT CTxtWinHost::TxGetCharFormat(const CHARFORMATW** format) {
  return Answer(format, &char_format_);
}

HRESULT CTxtWinHost::TxGetParaFormat(const PARAFORMAT** format) {
  return Answer(format, &para_format_);
}

COLORREF CTxtWinHost::TxGetSysColor(int index) {
  return NotBlack(GetSysColor(index));
}

HRESULT CTxtWinHost::TxGetBackStyle(TXTBACKSTYLE* style) {
  return Answer(style, TXTBACK_TRANSPARENT);
}

HRESULT CTxtWinHost::TxGetPasswordChar(WCHAR* character) {
  // With 0 the text would show. The default is a black circle only in the Chinese code page.
  const wchar_t chosen = owner_ ? owner_->GetPassWordChar() : 0;
  const bool usable = chosen != 0 && chosen != detail::kDefaultPasswordChar;
  return Answer(character, usable ? chosen : kBlackCircle);
}

HRESULT CTxtWinHost::TxGetExtent(LPSIZEL extent) {
  const HDC dc = TxGetDC();
  return Answer(extent,
                {MulDiv(client_.Width(), kHimetricPerInch, GetDeviceCaps(dc, LOGPIXELSX)),
                 MulDiv(client_.Height(), kHimetricPerInch, GetDeviceCaps(dc, LOGPIXELSY))});
}

HRESULT CTxtWinHost::TxNotify(DWORD code, void* data) {
  if (code == EN_REQUESTRESIZE && data) {
    const RECT& wanted = static_cast<const REQRESIZE*>(data)->rc;
    SetClientRect({client_.TopLeft(), CSize(wanted.right, wanted.bottom)});
  }
  if (owner_) {
    owner_->OnTxNotify(code, data);
  }
  return S_OK;
}

void CTxtWinHost::SetClientRect(const CRect& rect) {
  if (std::exchange(client_, rect) != rect) {
    constexpr DWORD kChanges = TXTBIT_VIEWINSETCHANGE | TXTBIT_CLIENTRECTCHANGE;
    Announce(kChanges, kChanges);
  }
}

void CTxtWinHost::TakeFont(const LOGFONTW& font) {
  const int dots_per_inch = std::max(GetDeviceCaps(TxGetDC(), LOGPIXELSY), 1);
  char_format_.yHeight =
      static_cast<LONG>(LONGLONG{font.lfHeight} * -kTwipsPerInch / dots_per_inch);
  char_format_.dwEffects &= ~(CFE_BOLD | CFE_ITALIC | CFE_UNDERLINE);
  char_format_.dwEffects |= (font.lfWeight >= FW_BOLD ? CFE_BOLD : 0) |
                            (font.lfItalic ? CFE_ITALIC : 0) |
                            (font.lfUnderline ? CFE_UNDERLINE : 0);
  char_format_.bCharSet = font.lfCharSet;
  char_format_.bPitchAndFamily = font.lfPitchAndFamily;
  lstrcpynW(char_format_.szFaceName, font.lfFaceName, LF_FACESIZE);
}

void CTxtWinHost::SetFont(const LOGFONTW& font) {
  TakeFont(font);
  AnnounceCharFormat(kFontMask);
}

void CTxtWinHost::SetTextColor(COLORREF color) {
  char_format_.crTextColor = NotBlack(color);
  char_format_.dwEffects &= ~CFE_AUTOCOLOR;
  AnnounceCharFormat(CFM_COLOR);
}

void CTxtWinHost::SetMaxLength(int characters) {
  const detail::ControlPin pin(owner_.get());
  max_length_ = MaxLength(characters);
  Announce(TXTBIT_MAXLENGTHCHANGE, TXTBIT_MAXLENGTHCHANGE);
  Send(EM_EXLIMITTEXT, 0, static_cast<LPARAM>(max_length_));  // Wine never asks for the length.
}

void CTxtWinHost::SetProperty(DWORD bit, bool on) {
  bits_ = on ? bits_ | bit : bits_ & ~bit;
  Announce(bit, bits_ & bit);
}

void CTxtWinHost::Announce(DWORD mask, DWORD bits) {
  const detail::ControlPin pin(owner_.get());
  if (services_) {
    services_->OnTxPropertyBitsChange(mask, bits);
  }
}

LRESULT CTxtWinHost::Send(UINT message, WPARAM wparam, LPARAM lparam) {
  LRESULT result = 0;
  services_->TxSendMessage(message, wparam, lparam, &result);
  return result;
}

void CTxtWinHost::AnnounceCharFormat(DWORD changed) {
  const detail::ControlPin pin(owner_.get());
  Announce(TXTBIT_CHARFORMATCHANGE, TXTBIT_CHARFORMATCHANGE);

  // Wine ignores the announcement. It takes the message, but counts that as an edit.
  CHARFORMAT2W format = char_format_;
  format.dwMask = changed;
  const LRESULT modified = Send(EM_GETMODIFY, 0, 0);
  Send(EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
  Send(EM_SETMODIFY, modified != 0, 0);
  TxInvalidateRect(nullptr, FALSE);
}

}  // namespace Vok
