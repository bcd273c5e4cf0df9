#include <vok/popup_wnd.h>

#include "core/window_messages.h"
#include "windows/message_switch.h"

namespace Vok {
namespace detail {

// The tick calls virtuals of this class, so it has to stop while they are still there.
PopupWindow::~PopupWindow() {
  manager_.KillVTimer();
}

LRESULT PopupWindow::OnWindowMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  const std::optional<LRESULT> result = MessageSwitch::Route(*this, message, wparam, lparam);
  return result ? *result : PassOn(message, wparam, lparam);
}

LRESULT PopupWindow::OnBaseMessage(UINT id, UINT code, WPARAM wparam, LPARAM lparam) {
  return OnMessage(id, code, wparam, lparam);
}

int PopupWindow::OnInitDialog() {
  manager_.Init(GetSafeHwnd(), this);
  manager_.EnableWndDrag(0);
  InitUI(ClientRect());
  return 1;
}

LRESULT PopupWindow::OnUserCloseWindow(WPARAM wparam, LPARAM lparam) {
  PostMessageW(WM_CLOSE, wparam, lparam);
  return 1;
}

void PopupWindow::CloseWindow() {
  PostMessageW(WM_CLOSE);
}

int PopupWindow::OnCreate(CREATESTRUCTW*) {
  MakeToolWindow();
  return 1;
}

int PopupWindow::OnSize(UINT, int, int) {
  InvalidateClient();
  UISize(ClientRect());
  return 0;
}

int PopupWindow::OnNcActivate(BOOL active) {
  if (!active) {
    PostMessageW(WM_CLOSE);
  }
  return 1;
}

int PopupWindow::OnWindowPosChanged(WINDOWPOS* position) {
  const LifeWatch alive = Watch();
  if (AnnounceWindowPos(GetSafeHwnd(), *position) && alive) {
    OnSize(SIZE_RESTORED, position->cx, position->cy);
  }
  return 1;
}

}  // namespace detail

namespace {

constexpr COLORREF kPopupColorKey = 0xF1F1F1;

}  // namespace

VPopupWnd::VPopupWnd() : PopupWindow(nullptr, kPopupColorKey) {}

int VPopupWnd::SendMessageToParent(UINT code, WPARAM wparam, LPARAM lparam) {
  const detail::ControlPin opener(dynamic_cast<VControl*>(GetParent()));
  return opener ? static_cast<int>(opener->OnMessage(0, code, wparam, lparam)) : 0;
}

}  // namespace Vok
