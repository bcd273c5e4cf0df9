// VWindow: classes, creation, the binding of window and object, and the modal loop.
#include <vok/manager.h>
#include <vok/window.h>

#include <tuple>
#include <utility>

namespace Vok {
namespace {

constexpr wchar_t kObjectProperty[] = L"Control";
/// Holds the system class's procedure for a superclassed window that has outlived its object.
constexpr wchar_t kOrphanProperty[] = L"Vok.OrphanProcedure";

constexpr wchar_t kDefaultName[] = L"ZKClient";

bool Registered(ATOM atom) {
  return atom != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

VWindow* CreationParameter(LPARAM lparam) {
  return static_cast<VWindow*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
}

}  // namespace

VWindow::~VWindow() {
  Unbind();
}

LPCWSTR VWindow::GetWindowClassName() const {
  return L"VWindow";
}

LPCWSTR VWindow::GetSuperClassName() const {
  return nullptr;
}

LRESULT VWindow::OnWindowMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  return hwnd_ ? CallWindowProcW(saved_procedure_, hwnd_, message, wparam, lparam) : 0;
}

int VWindow::PreTranslateMessage(MSG*) {
  return 0;
}

int VWindow::OnInitDialog() {
  return 1;
}

void VWindow::OnDestroyMessage(HWND) {}

int VWindow::RegisterWindowClass() {
  WNDCLASSW window_class{};
  window_class.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
  window_class.lpfnWndProc = WndProc;
  window_class.hInstance = Manager::GetInstance();
  window_class.lpszClassName = GetWindowClassName();
  return Registered(RegisterClassW(&window_class));
}

int VWindow::RegisterSuperClass() {
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  const LPCWSTR super = GetSuperClassName();
  if (!super || (!GetClassInfoExW(nullptr, super, &window_class) &&
                 !GetClassInfoExW(Manager::GetInstance(), super, &window_class))) {
    return 0;
  }
  // The saved procedure would hand every message back to ours, without end.
  if (window_class.lpfnWndProc == WndProc || window_class.lpfnWndProc == ControlProc) {
    return 0;
  }
  saved_procedure_ = std::exchange(window_class.lpfnWndProc, ControlProc);
  window_class.hInstance = Manager::GetInstance();
  window_class.lpszClassName = GetWindowClassName();
  return Registered(RegisterClassExW(&window_class));
}

HWND VWindow::Create(HWND parent) {
  return Create(parent, CRect(0, 0, 800, 600));
}

HWND VWindow::Create(HWND parent, CRect rect) {
  return Create(parent, kDefaultName, kDefaultStyle, 0, rect);
}

HWND VWindow::Create(HWND parent, LPCWSTR name, DWORD style, DWORD ex_style, CRect rect) {
  return Create(parent, name, style, ex_style, rect, nullptr);
}

HWND VWindow::Create(HWND parent, LPCWSTR name, DWORD style, DWORD ex_style, CRect rect,
                     HMENU menu) {
  if (HasWindow()) {
    return hwnd_;
  }
  parent_hwnd_ = parent;
  if (!(GetSuperClassName() ? RegisterSuperClass() : RegisterWindowClass())) {
    return nullptr;
  }
  const detail::LifeWatch alive = Watch();
  const HWND window =
      CreateWindowExW(ex_style, GetWindowClassName(), name, style, rect.left, rect.top,
                      rect.Width(), rect.Height(), parent, menu, Manager::GetInstance(), this);
  if (alive) {
    hwnd_ = window;
    OnInitDialog();
  }
  return alive ? hwnd_ : nullptr;
}

LRESULT CALLBACK VWindow::WndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (VWindow* created = message == WM_NCCREATE ? CreationParameter(lparam) : nullptr) {
    created->hwnd_ = window;
    created->superclassed_ = false;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
  }
  auto* self = reinterpret_cast<VWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  return self ? self->Receive(message, wparam, lparam)
              : DefWindowProcW(window, message, wparam, lparam);
}

LRESULT CALLBACK VWindow::ControlProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (VWindow* created = message == WM_NCCREATE ? CreationParameter(lparam) : nullptr) {
    SetPropW(window, kObjectProperty, created);
    created->hwnd_ = window;
    created->superclassed_ = true;
  }
  if (auto* self = static_cast<VWindow*>(GetPropW(window, kObjectProperty))) {
    return self->Receive(message, wparam, lparam);
  }
  const HANDLE orphan = message == WM_NCDESTROY ? RemovePropW(window, kOrphanProperty)
                                                : GetPropW(window, kOrphanProperty);
  return CallWindowProcW(orphan ? reinterpret_cast<WNDPROC>(orphan) : DefWindowProcW, window,
                         message, wparam, lparam);
}

LRESULT VWindow::Receive(UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_WINDOWPOSCHANGED && removing_frame_) {
    return 0;
  }
  if (message != WM_NCDESTROY) {
    return OnWindowMessage(message, wparam, lparam);
  }
  const HWND window = hwnd_;
  const detail::LifeWatch alive = Watch();
  const LRESULT result = CallWindowProcW(saved_procedure_, window, message, wparam, lparam);
  if (alive) {
    large_icon_.reset();
    small_icon_.reset();
    Unbind();
    RemovePropW(window, kOrphanProperty);
    OnDestroyMessage(window);
  }
  return result;
}

void VWindow::Unbind() {
  const HWND window = std::exchange(hwnd_, nullptr);
  if (!window) {
    return;
  }
  if (superclassed_) {
    RemovePropW(window, kObjectProperty);
    SetPropW(window, kOrphanProperty, reinterpret_cast<HANDLE>(saved_procedure_));
  } else {
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
  }
  // A window that lives on still shows its icons.
  std::ignore = large_icon_.release();
  std::ignore = small_icon_.release();
}

UINT VWindow::ShowModal(int command) {
  return RunModal(command, /*disable_owner=*/true);
}

UINT VWindow::ShowModal2(int command) {
  return RunModal(command, /*disable_owner=*/false);
}

UINT VWindow::RunModal(int command, bool disable_owner) {
  if (!HasWindow()) {
    return static_cast<UINT>(-1);
  }
  const detail::LifeWatch alive = Watch();
  const HWND owner = GetWindow(hwnd_, GW_OWNER);
  const auto return_to_owner = [owner](bool enable) {
    if (owner && enable) {
      ::EnableWindow(owner, TRUE);
    }
    if (owner) {
      ::SetFocus(owner);
    }
  };

  ::ShowWindow(hwnd_, command);
  if (owner && disable_owner) {
    ::EnableWindow(owner, FALSE);
  }
  UINT result = 0;
  MSG message{};
  while (alive && HasWindow() && GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (alive && message.message == WM_CLOSE && message.hwnd == hwnd_) {
      result = static_cast<UINT>(message.wParam);
      // Before the window goes, or the system would activate some other application.
      return_to_owner(true);
    }
    if (!alive || !PreTranslateMessage(&message)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  return_to_owner(disable_owner);
  if (message.message == WM_QUIT) {
    PostQuitMessage(static_cast<int>(message.wParam));
  }
  return result;
}

void VWindow::RemoveFrame() {
  constexpr DWORD kFrame = WS_CAPTION | WS_THICKFRAME;
  constexpr DWORD kAdded = WS_CLIPSIBLINGS | WS_CLIPCHILDREN | 0x8;
  const bool had_frame = (GetStyle() & kFrame) != 0;
  const detail::LifeWatch alive = Watch();
  ModifyStyle(kFrame, kAdded);
  if (!alive || !had_frame) {
    return;
  }
  // The system has already set room aside for the frame. Handing that to the client area is part
  // of being created, so it is not reported as a resize to a window that has no controls yet.
  removing_frame_ = true;
  SetWindowPos(nullptr, 0, 0, 0, 0,
               SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE |
                   SWP_NOSENDCHANGING | SWP_NOREDRAW);
  if (alive) {
    removing_frame_ = false;
  }
}

void VWindow::MakeToolWindow() {
  const detail::LifeWatch alive = Watch();
  RemoveFrame();
  if (alive) {
    ModifyExStyle(~DWORD{0}, WS_EX_TOOLWINDOW);
  }
}

}  // namespace Vok
