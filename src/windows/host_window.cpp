#include <vok/detail/host_window.h>

namespace Vok::detail {

HostWindow::~HostWindow() {
  Unbind();
}

LRESULT HostWindow::OnControlUpdate(CRect rect, int erase, VControl* control) {
  return manager_.OnControlUpdate(rect, erase, control);
}

VControl* HostWindow::CreateArea(LPCWSTR class_name, UINT id, CRect rect, LPCWSTR title,
                                 int visible, int enabled) {
  return manager_.CreateArea(this, class_name, id, rect, title, visible, enabled);
}

VControl* HostWindow::CreateControl(LPCWSTR class_name, UINT id, CRect rect, LPCWSTR title,
                                    int visible, int enabled) {
  return manager_.CreateControl(this, class_name, id, rect, title, visible, enabled);
}

int HostWindow::LoadBKImage(UINT resource_id, CString resource_type) {
  return manager_.LoadBKImage(resource_id, resource_type);
}

void HostWindow::SetScrollResID(UINT vertical, UINT horizontal) {
  manager_.SetScrollResID(vertical, horizontal);
}

void HostWindow::SetupBackTranslucent() {
  const auto alpha = static_cast<BYTE>(alpha_);
  if (alpha != 255) {
    ModifyExStyle(0, WS_EX_LAYERED);
    SetLayeredWindowAttributes(GetSafeHwnd(), 0, alpha, LWA_ALPHA);
  } else if (color_key_ != kNoColorKey) {
    ModifyExStyle(0, WS_EX_LAYERED);
    SetLayeredWindowAttributes(GetSafeHwnd(), color_key_, 255, LWA_COLORKEY);
  }
}

LRESULT HostWindow::PassOn(UINT message, WPARAM wparam, LPARAM lparam) {
  const LifeWatch alive = VWindow::Watch();
  const LRESULT result = manager_.OnWindowMessage(message, wparam, lparam);
  return result != 0 || !alive ? result : VWindow::OnWindowMessage(message, wparam, lparam);
}

}  // namespace Vok::detail
