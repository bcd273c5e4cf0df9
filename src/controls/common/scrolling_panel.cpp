#include <vok/detail/scrolling_panel.h>

namespace Vok::detail {

LRESULT ScrollingPanel::OnMessage(UINT id, UINT code, WPARAM wparam, LPARAM lparam) {
  if (code == NOTIFY_POS_CHANGING && (id == kVerticalScrollId || id == kHorizontalScrollId)) {
    Repaint();
  }
  return VPanel::OnMessage(id, code, wparam, lparam);
}

void ScrollingPanel::SetControlRect(CRect rect) {
  PlaceScrollBars(rect);
  UpdateScrollBar();
}

int ScrollingPanel::OnControlScroll(int, UINT down, CPoint) {
  constexpr int kRowsPerNotch = 10;
  if (ContentHeight() <= GetRect().Height()) {
    return 0;
  }
  ScrollByWheel(down, kRowsPerNotch);
  return 1;
}

}  // namespace Vok::detail
