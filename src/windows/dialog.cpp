#include <vok/dialog.h>

#include "core/drawing.h"
#include "windows/message_switch.h"

namespace Vok {

VDialog::VDialog() : HostWindow(kNoColorKey) {}

// The tick calls virtuals of this class, so it has to stop while they are still there.
VDialog::~VDialog() {
  manager_.KillVTimer();
}

LPCWSTR VDialog::GetClassNameW() const {
  return L"VDialog";
}

LRESULT VDialog::OnWindowMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  const std::optional<LRESULT> result =
      detail::MessageSwitch::Route(*this, message, wparam, lparam);
  return result ? *result : PassOn(message, wparam, lparam);
}

LRESULT VDialog::OnBaseMessage(UINT id, UINT code, WPARAM wparam, LPARAM lparam) {
  return OnMessage(id, code, wparam, lparam);
}

int VDialog::PreTranslateMessage(MSG* message) {
  return manager_.PreTranslateMessage(message);
}

int VDialog::OnCreate(CREATESTRUCTW*) {
  RemoveFrame();
  return 1;
}

int VDialog::OnInitDialog() {
  manager_.Init(GetSafeHwnd(), this);
  client_rect_ = ClientRect();
  InitUI(client_rect_);
  return 1;
}

int VDialog::OnSize(UINT, int, int) {
  if (!IsIconic()) {
    SetupBackTranslucent();
  }
  client_rect_ = ClientRect();
  InvalidateClient();
  if (client_rect_.Width() > 1 && client_rect_.Height() > 1) {
    UISize(client_rect_);
  }
  return 0;
}

LRESULT VDialog::OnUserCloseWindow(WPARAM wparam, LPARAM lparam) {
  PostMessageW(WM_CLOSE, wparam, lparam);
  return 1;
}

void VDialog::OnDestroyMessage(HWND window) {
  const detail::LifeWatch alive = Watch();
  manager_.OnDestroyMessage(window);
  if (alive) {
    PostNcDestroy();
  }
}

void VDialog::OnMinimize() {
  ShowWindow(SW_MINIMIZE);
}

void VDialog::OnMaximize() {
  ShowWindow(IsZoomed(GetSafeHwnd()) ? SW_RESTORE : SW_MAXIMIZE);
}

void VDialog::SetMessage(CString text, CRect rect, MsgLevel level) {
  constexpr CSize kStrip(502, 58);
  constexpr int kBottomMargin = 12;
  if (rect.IsRectEmpty()) {
    GetClientRect(&rect);
    rect = RectAt(rect.Width() / 2 - kStrip.cx / 2, rect.bottom - kBottomMargin - kStrip.cy,
                  kStrip.cx, kStrip.cy);
  }
  manager_.SetMessage(text, rect, level);
}

void VDialog::SetProgress(int percent, CString text, CRect rect) {
  manager_.SetProgress(percent, text, rect);
}

POINT VDialog::GetAirBladderPoint(VControl* control, UINT type) {
  enum Anchor : UINT { kCenter = 1, kRightEdge = 2 };
  POINT point{};
  if (control) {
    const CRect rect = control->GetRect();
    point = {rect.left, rect.bottom};
    if (type == kCenter) {
      point.x += rect.Width() / 2;
    } else if (type == kRightEdge) {
      point.x = rect.right;
    }
    ClientToScreen(&point);
  }
  return point;
}

int VDialog::SetAirBladderMsg(LPCWSTR text, POINT point, AIRBLADDER_TYPE type) {
  if (point.x == 0 || point.y == 0) {
    return 0;
  }
  if (manager_.SetAirBladderMsg(text, point, type, AIRBLADDER_MODE_BELOW)) {
    manager_.ShowAirBladder(SW_SHOW, 0);
  }
  return 1;
}

void VDialog::SetShadowImage(UINT resource_id, CRect corners) {
  manager_.SetShadowImage(resource_id, corners);
}

}  // namespace Vok
