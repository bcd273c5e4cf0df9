#pragma once

#include <vok/popup_wnd.h>

namespace Vok::detail {

/// What the menus share: a popup that reports to its owner window with a posted message, whose
/// number the host chooses, and closes on a click.
class VOK_API MenuWindow : public PopupWindow {
 public:
  /// Posts the menu's message with the notification's wParam, and the sender's id as lParam.
  /// NOTIFY_CLICK also closes the menu.
  LRESULT OnMessage(UINT id, UINT code, WPARAM wparam, LPARAM lparam) override;
  /// Deletes the object. The library never calls it.
  int PostNcDestroy() override;

 protected:
  explicit MenuWindow(VObject* parent) : PopupWindow(parent, kNoColorKey) {}

  /// Creates the window, hidden, over a rectangle of the screen. Returns whether there is one.
  int Open(HWND owner, CRect rect, UINT message);
  /// Posts the menu's message, and closes the menu if `code` is NOTIFY_CLICK. Returns 1.
  LRESULT PostToOwner(UINT code, WPARAM wparam, LPARAM lparam);

 private:
  HWND owner_ = nullptr;
  UINT message_ = 0;
};

}  // namespace Vok::detail
