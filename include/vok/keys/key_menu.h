#pragma once

#include <vok/detail/menu_window.h>

namespace Vok {

class KeyMenuFuncType;

/// A popup menu of function cards, 70 pixels each within a margin of 10.
///
/// Call Create, add the cards, then ShowWindow. A click on a card posts the message given to Create
/// to the owner, with the card's data in wParam and kListId in lParam, and closes the menu, as does
/// activating another window. The object outlives its window, and its owner deletes it.
class VOK_API MenuExWnd : public detail::MenuWindow {
 public:
  enum : UINT { kListId = 100 };

  explicit MenuExWnd(VObject* parent = nullptr) : MenuWindow(parent) {}

  /// Creates the hidden window, without cards, over a rectangle of the screen. `back_image` is a
  /// frame with a border of 10 pixels from the skin folder. Returns whether there is a window.
  int Create(HWND owner, CRect rect, UINT message, CString back_image);
  /// Does nothing before Create. The icon is a file of the skin folder.
  void AddItem(CString title, CString description, int data, CString icon_file);
  /// What OnMessage does unless it is overridden.
  LRESULT SendMessageToParent(UINT id, UINT code, WPARAM wparam, LPARAM lparam);

 private:
  detail::WeakPtr<KeyMenuFuncType> list_;
};

/// The menu of a key's functions. It behaves as its base does.
class VOK_API KeyMenuWnd : public MenuExWnd {
 public:
  explicit KeyMenuWnd(VObject* parent = nullptr) : MenuExWnd(parent) {}
};

}  // namespace Vok
