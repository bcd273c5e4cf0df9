#include <vok/detail/menu_window.h>

namespace Vok::detail {

LRESULT MenuWindow::OnMessage(UINT id, UINT code, WPARAM wparam, LPARAM) {
  return PostToOwner(code, wparam, static_cast<LPARAM>(id));
}

int MenuWindow::PostNcDestroy() {
  delete this;
  return 1;
}

int MenuWindow::Open(HWND owner, CRect rect, UINT message) {
  owner_ = owner;
  message_ = message;
  return Create(owner, L"Menu Window", kDefaultStyle, 0, rect) != nullptr;
}

LRESULT MenuWindow::PostToOwner(UINT code, WPARAM wparam, LPARAM lparam) {
  if (owner_) {
    ::PostMessageW(owner_, message_, wparam, lparam);
  }
  if (code == NOTIFY_CLICK) {
    CloseWindow();
  }
  return 1;
}

}  // namespace Vok::detail
