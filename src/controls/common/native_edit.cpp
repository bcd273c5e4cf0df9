#include "controls/common/native_edit.h"

#include <vok/paint_manager.h>

#include "core/control_window.h"
#include "core/window_messages.h"

namespace Vok {
namespace {

constexpr int kBandMargin = 6;

CRect DefaultBand(const VControlFont& owner, bool multi_line, int offset) {
  CRect band = owner.GetRect();
  band.DeflateRect(kBandMargin, multi_line ? kBandMargin : 0);
  if (!multi_line) {
    const int height = owner.GetFontWidth() + 2;
    band.top += (band.Height() - height) / 2 + offset;
    band.bottom = band.top + height;
  }
  return band;
}

DWORD AlignmentStyle(const VControlFont& owner) {
  UINT horizontal = 0;
  UINT vertical = 0;
  owner.GetAlignment(horizontal, vertical);
  if (horizontal & DT_CENTER) {
    return ES_CENTER;
  }
  return horizontal & DT_RIGHT ? ES_RIGHT : ES_LEFT;
}

}  // namespace

NativeEdit::~NativeEdit() {
  Discard();
}

void NativeEdit::Discard() {
  if (const HWND window = GetSafeHwnd()) {
    Unbind();
    ::DestroyWindow(window);
  }
}

void NativeEdit::Init(VControlFont* owner, CRect rect) {
  owner_ = owner;
  initialised_ = false;
  const HWND parent = owner_ ? WindowOf(*owner) : nullptr;
  if (!parent) {
    return;
  }
  const Options options = GetOptions();
  const CString title = OwnerTitle();
  const bool enabled = owner->IsEnabled() == 1;
  if (rect.IsRectEmpty()) {
    rect = DefaultBand(*owner, options.multi_line, options.band_offset);
  }
  const DWORD style = (IsLayered() ? WS_POPUP | WS_VISIBLE : WS_CHILD) |
                      (options.multi_line ? ES_MULTILINE | ES_AUTOVSCROLL : ES_AUTOHSCROLL) |
                      AlignmentStyle(*owner) | (options.password ? ES_PASSWORD : 0);
  const detail::LifeWatch alive = Watch();
  const HWND window = Create(parent, L"", style, 0, ToParent(rect));
  if (!window) {
    return;
  }

  // Through the handle from here on: the host may answer any step by having this object deleted.
  ::SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(options.font), TRUE);
  ::SendMessageW(window, EM_LIMITTEXT, options.limit, 0);
  if (options.password) {
    ::SendMessageW(window, EM_SETPASSWORDCHAR, options.password_char, 0);
  }
  ::SetWindowTextW(window, title);
  ::SendMessageW(window, EM_SETMODIFY, FALSE, 0);
  ::SendMessageW(window, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
  ::EnableWindow(window, enabled);
  ::SendMessageW(window, EM_SETREADONLY, options.read_only, 0);
  if (options.number_only) {
    SetWindowLongW(window, GWL_STYLE, GetWindowLongW(window, GWL_STYLE) | ES_NUMBER);
  }
  ::ShowWindow(window, SW_SHOWNOACTIVATE);
  ::SetFocus(window);
  ::SendMessageW(window, EM_SETSEL, 0, -1);
  if (alive) {
    initialised_ = true;
  }
}

void NativeEdit::Open(VControlFont* owner, CRect rect, CString text) {
  const detail::LifeWatch alive = Watch();
  GetSafeHwnd() ? Place(rect) : Init(owner, rect);
  const HWND window = alive && owner_ ? GetSafeHwnd() : nullptr;
  if (!window) {
    return;
  }
  ::SetWindowTextW(window, text);
  ::ShowWindow(window, SW_SHOW);
  ::SendMessageW(window, EM_SETSEL, text.GetLength(), -1);
  ::SetFocus(window);
}

void NativeEdit::Place(CRect rect) {
  MoveWindow(ToParent(rect), TRUE);
}

CString NativeEdit::Text() const {
  CString text;
  GetWindowTextW(text);
  return text;
}

bool NativeEdit::IsLayered() const {
  const PaintManager* manager = owner_ ? owner_->GetManager() : nullptr;
  return manager && manager->IsLayered();
}

CRect NativeEdit::ToParent(const CRect& rect) const {
  CRect window;
  if (IsLayered()) {
    owner_->GetManager()->GetWindowRect(window);
  }
  return rect + window.TopLeft();
}

LRESULT NativeEdit::OnWindowMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  const detail::ControlPin pin(owner());
  const detail::LifeWatch alive = Watch();
  switch (message) {
    case Reflected(WM_COMMAND):
      if (HIWORD(wparam) == EN_CHANGE) {
        OnEditChange();
      } else if (HIWORD(wparam) == EN_UPDATE) {
        InvalidateClient();
      }
      break;
    case Reflected(WM_CTLCOLOREDIT):
    case Reflected(WM_CTLCOLORSTATIC):
      return OnColorRequest(reinterpret_cast<HDC>(wparam));
    case WM_TIMER:
      if (wparam == TIMER_CARET_BLINK) {
        InvalidateClient();
        return 0;
      }
      break;
    case WM_PRINT:
      if (IsLayered()) {
        return 0;
      }
      break;
    case WM_KILLFOCUS:
      DefWindowProcW(GetSafeHwnd(), message, wparam, lparam);
      break;
  }
  return alive ? VWindow::OnWindowMessage(message, wparam, lparam) : 0;
}

void NativeEdit::OnDestroyMessage(HWND) {
  brush_.reset();
  if (owner_) {
    owner_->UpdateControl(1, 0);
  }
}

void NativeEdit::OnEditChange() {
  VControlFont* const control = owner();
  if (!initialised_ || !control) {
    return;
  }
  if (const CString text = Text(); text != OwnerTitle()) {
    StoreTitle(text);
    control->SendMessageW(NOTIFY_EDIT_CHANGED, 0, 0);
    control->UpdateControl(1, 0);
  }
}

LRESULT NativeEdit::OnColorRequest(HDC dc) {
  const COLORREF back = owner_ ? BackColor() : kSystemEditColors;
  if (back == kSystemEditColors) {
    return 0;
  }
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, TextColor() & 0xFFFFFF);
  if (!brush_ || back != brush_color_) {
    brush_.reset(CreateSolidBrush(back));
    brush_color_ = back;
  }
  return reinterpret_cast<LRESULT>(brush_.get());
}

}  // namespace Vok
