#include "controls/text/combo_window.h"

#include "core/drawing.h"

namespace Vok {
namespace {

constexpr UINT kListId = 88;
constexpr int kListMargin = 2;
constexpr COLORREF kBackColor = 0xE6E6E6;
constexpr COLORREF kBorderColor = 0x969696;

}  // namespace

CComboBoxWnd::CComboBoxWnd(VControl* owner) : owner_(owner) {
  manager_.SetBackColor(kBackColor, kBorderColor);
}

void CComboBoxWnd::InitUI(CRect client) {
  SetLayeredWindow(1);
  list_ = static_cast<CComboBoxList*>(
      CreateControl(L"CComboBoxList", kListId, Inset(client, kListMargin)));
}

LRESULT CComboBoxWnd::OnMessage(UINT id, UINT code, WPARAM wparam, LPARAM lparam) {
  if (id != kListId || code != NOTIFY_CLICK) {
    return 0;
  }
  const detail::LifeWatch alive = VWindow::Watch();
  SendMessageToParent(code, wparam, lparam);
  if (alive) {
    CloseWindow();
  }
  return 1;
}

int CComboBoxWnd::OnDestroy() {
  SendMessageToParent(NOTIFY_POPUP_CLOSED, 0, 0);
  return 0;
}

}  // namespace Vok
