#pragma once

#include <vok/window.h>

#include <optional>

#include "core/window_messages.h"

namespace Vok::detail {

/// Turns window messages into calls of the virtual hooks, the same way for every window class.
/// The classes befriend it, as each declares the hooks protected and in an order of its own.
struct MessageSwitch {
  /// Returns the result of a message that is finished, and nothing for one that the caller is to
  /// pass on. A message is also finished when its hook deleted `window`.
  template <class Window>
  static std::optional<LRESULT> Route(Window& window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_ERASEBKGND) {
      return 1;
    }
    if (message == WM_USERCLOSEWINDOW) {
      return window.OnUserCloseWindow(wparam, lparam);
    }
    const HWND handle = window.GetSafeHwnd();
    const LifeWatch alive = window.Watch();
    CallHook(window, message, wparam, lparam);
    if (!alive) {
      // The window may have survived its object, and WM_CLOSE must still close it.
      return IsWindow(handle) ? DefWindowProcW(handle, message, wparam, lparam) : 0;
    }
    return std::nullopt;
  }

 private:
  template <class Window>
  static void CallHook(Window& window, UINT message, WPARAM wparam, LPARAM lparam) {
    const auto value = static_cast<UINT>(wparam);
    const CPoint point(lparam);
    switch (message) {
      case WM_CREATE:
        window.OnCreate(reinterpret_cast<CREATESTRUCTW*>(lparam));
        break;
      case WM_DESTROY:
        window.OnDestroy();
        break;
      case WM_SIZE:
        window.OnSize(value, point.x, point.y);
        break;
      case WM_PAINT:
        window.OnPaint();
        break;
      case WM_CLOSE:
        window.OnClose();
        break;
      case WM_WINDOWPOSCHANGING:
        window.OnWindowPosChanging(reinterpret_cast<WINDOWPOS*>(lparam));
        break;
      case WM_WINDOWPOSCHANGED:
        if (!IsReframing(window.GetSafeHwnd())) {
          window.OnWindowPosChanged(reinterpret_cast<WINDOWPOS*>(lparam));
        }
        break;
      case WM_NCACTIVATE:
        window.OnNcActivate(static_cast<BOOL>(wparam));
        break;
      case WM_TIMER:
        window.OnTimer(value);
        break;
      case WM_MOUSEMOVE:
        window.OnMouseMove(value, point);
        break;
      case WM_LBUTTONDOWN:
        window.OnLButtonDown(value, point);
        break;
      case WM_LBUTTONUP:
        window.OnLButtonUp(value, point);
        break;
      case WM_LBUTTONDBLCLK:
        window.OnLButtonDblClk(value, point);
        break;
      case WM_RBUTTONDOWN:
        window.OnRButtonDown(value, point);
        break;
      case WM_RBUTTONUP:
        window.OnRButtonUp(value, point);
        break;
      case WM_RBUTTONDBLCLK:
        window.OnRButtonDblClk(value, point);
        break;
      case WM_MOUSEHOVER:
        window.OnMouseHover(wparam, lparam);
        break;
      case WM_MOUSELEAVE:
        window.OnMouseLeave(wparam, lparam);
        break;
      case WM_SETFOCUS:
        if constexpr (requires { window.OnSetFocus(nullptr); }) {
          window.OnSetFocus(nullptr);
        }
        break;
      case WM_KILLFOCUS:
        if constexpr (requires { window.OnKillFocus(nullptr); }) {
          window.OnKillFocus(nullptr);
        }
        break;
    }
  }
};

}  // namespace Vok::detail
