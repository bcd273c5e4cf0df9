/*
 * Opens a popup window with a margin around a list of key functions, which exists only once Create
 * has run and then takes the items.
 */
#include <vok/keys/func_lists.h>
#include <vok/keys/key_menu.h>

#include "core/drawing.h"

namespace Vok {
namespace {

constexpr int kMargin = 10;
constexpr COLORREF kBackColor = 0x40443F;
constexpr COLORREF kBorderColor = 0x646464;

}  // namespace

int MenuExWnd::Create(HWND owner, CRect rect, UINT message, CString back_image) {
  // Controls outlast the window, and the cards of the last one would show through the new list.
  if (list_) {
    manager_.RemoveControl(list_.get());
  }
  LoadBKImage(back_image);
  SetBackMode(BACK_MODE_FRAME, kMargin);
  // The object may be destroyed before Open returns, so members are touched afterwards only if the
  // watch still holds; the result is kept in a local for that reason.
  const detail::LifeWatch alive = Watch();
  const int opened = Open(owner, rect, message);
  if (alive) {
    // Uses only the size of rect, because the list is placed relative to the window.
    const CRect place = Inset(CRect(CPoint(), rect.Size()), kMargin);
    list_ = static_cast<KeyMenuFuncType*>(CreateControl(L"KeyMenuFuncType", kListId, place));
    manager_.SetBackColor(kBackColor, kBorderColor);
  }
  return opened;
}

void MenuExWnd::AddItem(CString title, CString description, int data, CString icon_file) {
  // Items added before Create has made the list are dropped.
  if (list_) {
    list_->AddItem(title, description, data, icon_file);
  }
}

LRESULT MenuExWnd::SendMessageToParent(UINT id, UINT code, WPARAM wparam, LPARAM lparam) {
  return MenuWindow::OnMessage(id, code, wparam, lparam);
}

}  // namespace Vok
