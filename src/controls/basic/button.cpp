#include <vok/basic/button.h>

#include "core/drawing.h"
#include "core/text_style.h"

namespace Vok {
namespace {

constexpr Gdiplus::ARGB kDisabledText = 0xFF808080;

}  // namespace

VButton::VButton(VObject* parent, UINT id, CRect rect, LPCWSTR title, int visible, int enabled)
    : ButtonBase(parent, id, rect, title, visible, enabled) {}

int VButton::SetIconImage(LPCWSTR file, int frames) {
  icon_ = detail::ImageStrip::FromSkin(file, frames);
  return static_cast<bool>(icon_);
}

void VButton::DrawColumn(Gdiplus::Graphics& g, int column, CRect cell) {
  image_.DrawNineSlice(g, column, cell, corner_);

  const CRect layout = text_rect_.IsRectEmpty() ? cell : Moved(text_rect_, cell.left, 0);
  const int sink = column == detail::kDown ? 1 : 0;
  TextStyle(*this)
      .Centered()
      .Color(column == detail::kDisabled ? kDisabledText : text_color_)
      .Draw(g, title_, Moved(layout, sink, sink));
}

}  // namespace Vok
