#include <vok/basic/button.h>

namespace Vok {

VButton::VButton(VObject* parent, UINT id, CRect rect, LPCWSTR title, int visible, int enabled)
    : StripButton(parent, id, rect, title, visible, enabled) {}

void VButton::DrawColumn(Gdiplus::Graphics& g, int column, CRect cell) {
  image_.DrawNineSlice(g, column, cell, corner_);
  DrawCaption(g, column, title_, TitleRect(cell));
}

}  // namespace Vok
