// VWindow: placement, icons and the guarded user32 calls.
#include <vok/manager.h>
#include <vok/window.h>

#include <algorithm>
#include <string>
#include <tuple>

namespace Vok {
namespace {

/// Where a span of `size` starts when it is centred on [from, to) and pushed back into
/// [low, high). The low edge wins when it does not fit.
int CenteredStart(int size, int from, int to, int low, int high) {
  return std::max(low, std::min((from + to) / 2 - size / 2, high - size));
}

CRect WorkAreaNear(HWND window) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
  return monitor.rcWork;
}

bool IsOnScreen(HWND window) {
  return window && (GetWindowLongW(window, GWL_STYLE) & (WS_VISIBLE | WS_MINIMIZE)) == WS_VISIBLE;
}

int ConvertCorners(decltype(&::ClientToScreen) convert, HWND window, RECT* rect) {
  POINT top_left{rect->left, rect->top};
  POINT bottom_right{rect->right, rect->bottom};
  const bool converted = convert(window, &top_left) && convert(window, &bottom_right);
  *rect = {top_left.x, top_left.y, bottom_right.x, bottom_right.y};
  return converted;
}

}  // namespace

void VWindow::CenterWindow(VWindow* center_on) {
  CRect own;
  if (!GetWindowRect(&own)) {
    return;
  }
  const bool child = (GetStyle() & WS_CHILD) != 0;
  HWND reference = center_on ? center_on->GetSafeHwnd() : nullptr;
  if (!reference) {
    reference = child ? ::GetParent(hwnd_) : GetWindow(hwnd_, GW_OWNER);
  }

  CRect area;
  CRect target;
  if (child) {
    const HWND parent = ::GetParent(hwnd_);
    ::GetClientRect(parent, &area);
    ::GetClientRect(reference, &target);
    MapWindowPoints(reference, parent, reinterpret_cast<POINT*>(static_cast<RECT*>(&target)), 2);
  } else if (IsOnScreen(reference)) {
    area = WorkAreaNear(reference);
    ::GetWindowRect(reference, &target);
  } else {
    area = target = WorkAreaNear(hwnd_);
  }
  SetWindowPos(nullptr,
               CenteredStart(own.Width(), target.left, target.right, area.left, area.right),
               CenteredStart(own.Height(), target.top, target.bottom, area.top, area.bottom), -1,
               -1, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void VWindow::BringToTop() {
  if (!HasWindow()) {
    return;
  }
  const HWND window = hwnd_;
  const DWORD foreground = GetWindowThreadProcessId(GetForegroundWindow(), nullptr);
  const DWORD own = GetWindowThreadProcessId(window, nullptr);
  if (foreground == own) {
    SetForegroundWindow(window);
  } else {
    AttachThreadInput(foreground, own, TRUE);
    AllowSetForegroundWindow(ASFW_ANY);
    SetForegroundWindow(window);
    AttachThreadInput(foreground, own, FALSE);
  }
  ::ShowWindow(window, ::IsIconic(window) ? SW_RESTORE : SW_SHOW);
}

void VWindow::SetIcon(UINT resource_id) {
  const detail::LifeWatch alive = Watch();
  const auto apply = [&](UniqueIcon& slot, WPARAM kind, int width_metric, int height_metric) {
    UniqueIcon icon(static_cast<HICON>(LoadImageW(
        Manager::GetInstance(), MAKEINTRESOURCEW(resource_id), IMAGE_ICON,
        GetSystemMetrics(width_metric), GetSystemMetrics(height_metric), LR_DEFAULTCOLOR)));
    // The earlier icon is freed only after the window has let go of it.
    slot.swap(icon);
    SendMessageW(WM_SETICON, kind, reinterpret_cast<LPARAM>(slot.get()));
  };
  apply(large_icon_, ICON_BIG, SM_CXICON, SM_CYICON);
  if (alive) {
    apply(small_icon_, ICON_SMALL, SM_CXSMICON, SM_CYSMICON);
  }
}

CRect VWindow::ClientRect() const {
  CRect client;
  GetClientRect(&client);
  return client;
}

void VWindow::SetRoundRegion(int radius) {
  CRect bounds;
  if (!GetWindowRect(&bounds)) {
    return;
  }
  detail::UniqueRegion region(
      CreateRoundRectRgn(0, 0, bounds.Width(), bounds.Height(), radius, radius));
  if (SetWindowRgn(hwnd_, region.get(), TRUE)) {
    std::ignore = region.release();  // The window owns it now.
  }
}

void VWindow::InvalidateClient() {
  InvalidateRect(ClientRect(), FALSE);
}

int VWindow::ModifyStyleBits(int index, DWORD remove, DWORD add, UINT swp_flags) {
  const HWND window = hwnd_;
  if (!window) {
    return 0;
  }
  const auto before = static_cast<DWORD>(GetWindowLongW(window, index));
  const DWORD after = (before & ~remove) | add;
  if (after == before) {
    return 0;
  }
  SetWindowLongW(window, index, static_cast<LONG>(after));
  if (swp_flags != 0) {
    ::SetWindowPos(window, nullptr, 0, 0, 0, 0,
                   swp_flags | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  return 1;
}

int VWindow::ModifyStyle(DWORD remove, DWORD add, UINT swp_flags) {
  return ModifyStyleBits(GWL_STYLE, remove, add, swp_flags);
}

int VWindow::ModifyExStyle(DWORD remove, DWORD add, UINT swp_flags) {
  return ModifyStyleBits(GWL_EXSTYLE, remove, add, swp_flags);
}

DWORD VWindow::GetStyle() const {
  return hwnd_ ? static_cast<DWORD>(GetWindowLongW(hwnd_, GWL_STYLE)) : 0;
}

DWORD VWindow::GetExStyle() const {
  return hwnd_ ? static_cast<DWORD>(GetWindowLongW(hwnd_, GWL_EXSTYLE)) : 0;
}

int VWindow::ShowWindow(int command) {
  return hwnd_ ? ::ShowWindow(hwnd_, command) : 0;
}

LRESULT VWindow::SendMessageW(UINT message, WPARAM wparam, LPARAM lparam) {
  return hwnd_ ? ::SendMessageW(hwnd_, message, wparam, lparam) : 0;
}

int VWindow::PostMessageW(UINT message, WPARAM wparam, LPARAM lparam) {
  return hwnd_ ? ::PostMessageW(hwnd_, message, wparam, lparam) : 0;
}

int VWindow::GetClientRect(RECT* rect) const {
  return HasWindow() ? ::GetClientRect(hwnd_, rect) : 0;
}

int VWindow::GetWindowRect(RECT* rect) const {
  return HasWindow() ? ::GetWindowRect(hwnd_, rect) : 0;
}

int VWindow::EnableWindow(int enable) {
  return HasWindow() ? ::EnableWindow(hwnd_, enable) : 0;
}

int VWindow::IsWindowEnabled() const {
  return HasWindow() ? ::IsWindowEnabled(hwnd_) : 0;
}

int VWindow::IsWindowVisible() const {
  return HasWindow() ? ::IsWindowVisible(hwnd_) : 0;
}

int VWindow::IsIconic() const {
  return HasWindow() ? ::IsIconic(hwnd_) : 0;
}

HWND VWindow::SetCapture() {
  return HasWindow() ? ::SetCapture(hwnd_) : nullptr;
}

int VWindow::ReleaseCapture() {
  return HasWindow() ? ::ReleaseCapture() : 0;
}

HWND VWindow::SetFocus() {
  return HasWindow() ? ::SetFocus(hwnd_) : nullptr;
}

UINT VWindow::SetTimer(UINT id, UINT milliseconds, TIMERPROC procedure) {
  return HasWindow() ? static_cast<UINT>(::SetTimer(hwnd_, id, milliseconds, procedure)) : 0;
}

int VWindow::KillTimer(UINT id) {
  return HasWindow() ? ::KillTimer(hwnd_, id) : 0;
}

int VWindow::ClientToScreen(POINT* point) const {
  return HasWindow() ? ::ClientToScreen(hwnd_, point) : 0;
}

int VWindow::ClientToScreen(RECT* rect) const {
  return HasWindow() && rect ? ConvertCorners(::ClientToScreen, hwnd_, rect) : 0;
}

int VWindow::ScreenToClient(POINT* point) const {
  return HasWindow() ? ::ScreenToClient(hwnd_, point) : 0;
}

int VWindow::ScreenToClient(RECT* rect) const {
  return HasWindow() && rect ? ConvertCorners(::ScreenToClient, hwnd_, rect) : 0;
}

int VWindow::SetWindowPos(HWND insert_after, int x, int y, int cx, int cy, UINT flags) {
  return HasWindow() ? ::SetWindowPos(hwnd_, insert_after, x, y, cx, cy, flags) : 0;
}

int VWindow::MoveWindow(int x, int y, int width, int height, int repaint) {
  return HasWindow() ? ::MoveWindow(hwnd_, x, y, width, height, repaint) : 0;
}

int VWindow::MoveWindow(const RECT* rect, int repaint) {
  return rect ? MoveWindow(rect->left, rect->top, rect->right - rect->left,
                           rect->bottom - rect->top, repaint)
              : 0;
}

int VWindow::DestroyWindow() {
  return HasWindow() ? ::DestroyWindow(hwnd_) : 0;
}

void VWindow::SetWindowTextW(LPCWSTR text) {
  if (HasWindow()) {
    ::SetWindowTextW(hwnd_, text);
  }
}

void VWindow::GetWindowTextW(CString& text) const {
  if (!HasWindow()) {
    return;
  }
  const HWND window = hwnd_;
  std::wstring buffer(static_cast<size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
  ::GetWindowTextW(window, buffer.data(), static_cast<int>(buffer.size()));
  text = buffer.c_str();
}

int VWindow::GetWindowTextLengthW() const {
  return HasWindow() ? ::GetWindowTextLengthW(hwnd_) : -1;
}

void VWindow::InvalidateRect(CRect rect, int erase) {
  if (HasWindow()) {
    ::InvalidateRect(hwnd_, &rect, erase);
  }
}

}  // namespace Vok
