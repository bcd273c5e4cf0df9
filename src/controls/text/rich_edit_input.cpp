// VRichEdit: the pointer, the keyboard and the context menu.
#include <vok/text/rich_edit.h>

#include "controls/text/text_host.h"
#include "core/control_window.h"

namespace Vok {
namespace {

using detail::ControlPin;

enum Command : UINT { kUndo = 101, kCut, kCopy, kPaste, kClear, kSelectAll, kRedo };

constexpr UINT kLastPointerMessage = 0x20D;

struct CloseMenu {
  void operator()(HMENU menu) const { DestroyMenu(menu); }
};

void PlaceCompositionWindow(HWND window) {
  if (const HIMC context = ImmGetContext(window)) {
    COMPOSITIONFORM form{};
    form.dwStyle = CFS_POINT;
    GetCaretPos(&form.ptCurrentPos);
    ImmSetCompositionWindow(context, &form);
    ImmReleaseContext(window, context);
  }
}

CPoint ToClient(HWND window, CPoint point) {
  ScreenToClient(window, &point);
  return point;
}

}  // namespace

LRESULT VRichEdit::OnWindowMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  const ControlPin pin(this);
  // A panel does not tell its children that it was hidden, and the caret would blink on.
  if (message == WM_PAINT && focused_ && !IsParentVisible()) {
    SetControlFocus(0);
  }
  PaintManager* manager = GetManager();
  if (!host_ || !manager || !visible_ || !enabled_ || !IsParentVisible()) {
    return 0;
  }
  if (message >= WM_MOUSEMOVE && message <= kLastPointerMessage) {
    return responds_ ? OnPointerMessage(*manager, message, wparam, lparam) : 0;
  }
  if (message >= WM_KEYDOWN && message <= WM_UNICHAR) {
    return focused_ ? Send(message, wparam, lparam) : 0;
  }
  switch (message) {
    case WM_SETCURSOR:
      return OnPointerMessage(*manager, message, wparam, lparam);
    case WM_IME_COMPOSITION:
      PlaceCompositionWindow(manager->GetPaintWnd());
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      // The caret goes when the user switches windows, and has to come back.
      if (focused_) {
        Send(message);
      }
      return 0;
    case WM_CONTEXTMENU:
      if (!Contains(ToClient(manager->GetPaintWnd(), CPoint(lparam)))) {
        return 0;
      }
      ShowContextMenu(manager->GetPaintWnd(), CPoint(lparam));
      return Send(message, wparam, lparam);
    case WM_COMMAND:
      if (!focused_) {
        return 0;
      }
      // A child window's notification may carry the same number as a command.
      if (lparam == 0) {
        RunCommand(wparam);
      }
      return Send(message, wparam, lparam);
    case WM_HELP:
      return Send(message, wparam, lparam);
    default:
      return 0;
  }
}

LRESULT VRichEdit::OnPointerMessage(PaintManager& manager, UINT message, WPARAM wparam,
                                    LPARAM lparam) {
  const bool wheel = message == WM_MOUSEWHEEL;
  if (wheel && !(wparam & MK_CONTROL)) {
    return 0;
  }
  if (!host()->captured()) {
    if (message == WM_RBUTTONUP) {
      // The manager never sees this release, and would keep the mouse that it took at the press.
      if (manager.IsCaptured() && !(wparam & MK_LBUTTON)) {
        pressed_ = 0;
        manager.ReleaseCapture();
      }
      return 1;
    }
    const CPoint point = wheel ? ToClient(manager.GetPaintWnd(), CPoint(lparam)) : CPoint(lparam);
    if (!Contains(point) || !host()->client().PtInRect(point) || manager.IsCaptured()) {
      return 0;
    }
  }
  if (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDOWN) {
    // Through the manager, so that the field that had the caret lets go of it first.
    const ControlPin pin(this);
    manager.SetFocusControl(this);
    if (!pin) {
      return 0;  // That committed an editor, and the host answered by removing this field.
    }
    SetControlFocus(1);
  }
  return Send(message, wparam, lparam);
}

void VRichEdit::ShowContextMenu(HWND window, CPoint screen_point) {
  const detail::UniqueHandle<HMENU, CloseMenu> menu(CreatePopupMenu());
  const auto add = [&](Command command, LPCWSTR text, bool enabled) {
    AppendMenuW(menu.get(), enabled ? MF_STRING : MF_GRAYED, command, text);
  };
  const bool selected = GetSelectionType() != SEL_EMPTY;
  add(kUndo, L"Undo(&U)", CanUndo());
  add(kRedo, L"Redo(&R)", CanRedo());
  AppendMenuW(menu.get(), MF_SEPARATOR, 0, nullptr);
  add(kCut, L"Cut(&X)", selected && !read_only_);
  add(kCopy, L"Copy(&C)", selected);
  add(kPaste, L"Paste(&V)", !read_only_);
  add(kClear, L"Clear(&L)", selected && !read_only_);
  AppendMenuW(menu.get(), MF_SEPARATOR, 0, nullptr);
  add(kSelectAll, L"SelectAll(&A)", true);
  TrackPopupMenu(menu.get(), TPM_RIGHTBUTTON, screen_point.x, screen_point.y, 0, window, nullptr);
}

void VRichEdit::RunCommand(WPARAM command) {
  switch (command) {
    case kUndo:
      Undo();
      break;
    case kCut:
      Cut();
      break;
    case kCopy:
      Copy();
      break;
    case kPaste:
      Paste();
      break;
    case kClear:
      Clear();
      break;
    case kSelectAll:
      SetSelAll();
      break;
    case kRedo:
      Redo();
      break;
  }
}

int VRichEdit::SetControlFocus(int focus) {
  if (!enabled_) {
    return 0;
  }
  const ControlPin pin(this);
  const bool changed = state_.Set(focus ? detail::kDown : detail::kNormal);
  TakeKeyboard(focus != 0);
  if (changed) {
    Repaint();
  }
  return changed;
}

void VRichEdit::TakeKeyboard(bool take) {
  // A field that is told again that it has no focus would take the caret from the one that has.
  if (host_ && (take || focused_)) {
    host()->services().OnTxInPlaceActivate(nullptr);
    focused_ = take;
    Send(take ? WM_SETFOCUS : WM_KILLFOCUS);
  }
}

int VRichEdit::OnControlMouseMove(UINT, CPoint point) {
  return !read_only_ && ShowState(state_.Move(Contains(point)));
}

int VRichEdit::OnControlLButtonDown(UINT, CPoint point) {
  if (read_only_ || !enabled_ || !Contains(point)) {
    return 0;
  }
  const ControlPin pin(this);
  const bool changed = state_.Press();
  Notify(NOTIFY_PRESS);
  // The host may have moved the focus, or put the field away.
  if (pin && state_.down() && visible_) {
    TakeKeyboard(true);
  }
  return ShowState(changed);
}

int VRichEdit::OnControlLButtonUp(UINT, CPoint point) {
  if (read_only_) {
    return 0;
  }
  const bool clicked = state_.down() && Contains(point);
  const int changed = ShowState(state_.Release(Contains(point)));
  if (clicked) {
    Notify(NOTIFY_CLICK);
  }
  return changed;
}

int VRichEdit::OnControlScroll(int, UINT down, CPoint) {
  if (!GetScrollVertical() || !GetScrollVertical()->IsVisible()) {
    return GetScrollHorizontal() && GetScrollHorizontal()->IsVisible();
  }
  down ? LineDown() : LineUp();
  return 1;
}

int VRichEdit::OnControlKeyDown(UINT key, UINT repeat, UINT modifiers) {
  return VControl::OnControlKeyDown(key, repeat, modifiers);
}

LRESULT VRichEdit::OnMessage(UINT id, UINT code, WPARAM wparam, LPARAM lparam) {
  if (id == kVerticalScrollId && code == NOTIFY_POS_CHANGING && GetScrollVertical()) {
    const int position = std::min(GetScrollVertical()->GetScrollCurrentPos(), 0xFFFF);
    Send(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, position));
  }
  return VPanel::OnMessage(id, code, wparam, lparam);
}

// The text services use timers to scroll during a selection and to lay out long texts. A control
// is not told which of its timers is due, and an early tick does them no harm.
int VRichEdit::OnControlTimer() {
  if (!IsOnWindowThread(*this) || !host_) {
    return 0;
  }
  for (const UINT id : std::set(host()->timers())) {
    Send(WM_TIMER, id);
  }
  return 0;
}

}  // namespace Vok
