#include <vok/basic/check_button.h>

#include "core/drawing.h"
#include "core/text_style.h"

namespace Vok {

CCheckButton::CCheckButton(VObject* parent, UINT id, CRect rect, LPCWSTR title, int visible,
                           int enabled)
    : CheckBase(parent, id, rect, title, visible, enabled) {}

void CCheckButton::DrawColumn(Gdiplus::Graphics& g, int column, CRect cell) {
  constexpr int kGap = 8;
  constexpr Gdiplus::ARGB kDisabledTitle = 0xFE808080;
  image_.DrawFrame(g, column, AtLeftMiddle(image_.frame_size(), cell));

  Gdiplus::RectF layout =
      ToRectF({cell.left + image_.frame_width() + kGap, 0, cell.right, image_.height()});
  layout.Y = static_cast<float>(cell.Height() - image_.height()) / 2;
  detail::TextStyle(*this)
      .Align(DT_LEFT, DT_VCENTER)
      .Color(IsDisabledColumn(column) ? kDisabledTitle : text_color_)
      .Draw(g, title_, layout);
}

TextCheckButton::TextCheckButton(VObject* parent, UINT id, CRect rect, LPCWSTR title, int visible,
                                 int enabled)
    : CheckBase(parent, id, rect, title, visible, enabled) {
  text_color_ = 0xFEFFFFFF;
  image_repaints_ = true;
}

void TextCheckButton::SetTextButtonColor(Gdiplus::Color normal, Gdiplus::Color hover,
                                         Gdiplus::Color down, Gdiplus::Color disabled) {
  text_color_ = normal;
  hover_color_ = hover;
  down_color_ = down;
  disabled_color_ = disabled;
}

void TextCheckButton::DrawColumn(Gdiplus::Graphics& g, int column, CRect cell) {
  image_.DrawFrame(g, column, AtLeftMiddle(image_.frame_size(), cell));

  const Gdiplus::Color colors[] = {text_color_, hover_color_, down_color_, disabled_color_,
                                   down_color_, hover_color_, text_color_, disabled_color_};
  const int sink = column == detail::kDown ? 1 : 0;
  detail::TextStyle(*this)
      .Centered()
      .Color(colors[column])
      .Draw(g, title_, Moved(cell, sink, sink));
}

}  // namespace Vok
