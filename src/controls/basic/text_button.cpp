#include <vok/basic/text_button.h>
#include <vok/render.h>

#include "core/drawing.h"
#include "core/text_style.h"

namespace Vok {

CTextButton::CTextButton(VObject* parent, UINT id, CRect rect, LPCWSTR title, int visible,
                         int enabled)
    : ButtonBase(parent, id, rect, title, visible, enabled) {
  hand_cursor_ = false;
}

void CTextButton::SetTextButtonColor(Gdiplus::Color normal, Gdiplus::Color hover,
                                     Gdiplus::Color down, Gdiplus::Color disabled) {
  text_color_ = normal;
  hover_color_ = hover;
  down_color_ = down;
  disabled_color_ = disabled;
  Repaint();
}

int CTextButton::OnControlLButtonUp(UINT, CPoint point) {
  const bool inside = Contains(point);
  if (inside && state_.down()) {
    Notify(NOTIFY_CLICK);
  }
  return ShowState(state_.Release(inside));
}

void CTextButton::DrawColumn(Gdiplus::Graphics& g, int column, CRect cell) {
  constexpr int kTextPadding = 6;
  const Gdiplus::Color colors[] = {text_color_, hover_color_, down_color_, disabled_color_};
  const detail::TextStyle style =
      detail::TextStyle(*this).Hint(Gdiplus::TextRenderingHintAntiAlias).Color(colors[column]);
  const CSize size = style.Measure(title_);
  const CPoint at = VRender::GetOriginPoint(cell, size.cx + kTextPadding, size.cy,
                                            horizontal_alignment_, vertical_alignment_);
  const int sink = column == detail::kDown ? 1 : 0;
  style.Draw(g, title_, Moved({at.x, at.y, cell.right, at.y + size.cy}, sink, sink));
}

}  // namespace Vok
