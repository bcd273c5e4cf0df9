#include <vok/detail/key_layout_panel.h>

namespace Vok::detail {

KeyLayoutPanel::KeyLayoutPanel(VObject* parent, UINT id, CRect rect, int visible)
    : VPanel(parent, id, rect, visible) {}

void KeyLayoutPanel::InitControl(PaintManager* manager) {
  VPanel::InitControl(manager);
  SetControlRect(GetRect());
}

void KeyLayoutPanel::SetControlRect(CRect rect) {
  VControl::SetControlRect(rect);
  CentreLayout();
  Repaint();
}

void KeyLayoutPanel::SetWidthAndHeight(int width, int height) {
  layout_size_ = CSize(width, height);
  CentreLayout();
}

void KeyLayoutPanel::CentreLayout() {
  const CRect rect = GetRect();
  if (!rect.IsRectEmpty() && layout_size_.cx != 0 && layout_size_.cy != 0) {
    const CSize room = rect.Size() - layout_size_;
    origin_ = CPoint(room.cx / 2, room.cy / 2);
  }
}

}  // namespace Vok::detail
