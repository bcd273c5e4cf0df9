/*
 * Keeps a layout of a given size centred in the panel by recomputing origin_ whenever the panel's
 * rectangle or the layout's size changes.
 */
#include <vok/detail/key_layout_panel.h>

#include "core/drawing.h"

namespace Vok::detail {

KeyLayoutPanel::KeyLayoutPanel(VObject* parent, UINT id, CRect rect, int visible)
    : VPanel(parent, id, rect, visible) {}

void KeyLayoutPanel::InitControl(PaintManager* manager) {
  VPanel::InitControl(manager);
  SetControlRect(GetRect());
}

void KeyLayoutPanel::SetControlRect(CRect rect) {
  VControl::SetControlRect(rect);
  CenterLayout();
  Repaint();
}

void KeyLayoutPanel::SetWidthAndHeight(int width, int height) {
  layout_size_ = CSize(width, height);
  CenterLayout();
}

// While the rectangle or either dimension is empty, origin_ keeps its value, so the size and the
// rectangle may arrive in either order. The result is relative to the panel's own corner.
void KeyLayoutPanel::CenterLayout() {
  const CRect rect = GetRect();
  if (!rect.IsRectEmpty() && layout_size_.cx != 0 && layout_size_.cy != 0) {
    origin_ = AtCenter(layout_size_, {CPoint(), rect.Size()});
  }
}

}  // namespace Vok::detail
