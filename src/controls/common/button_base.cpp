#include <vok/detail/button_base.h>

#include "core/cursor.h"
#include "core/drawing.h"
#include "core/text_style.h"

namespace Vok::detail {

ButtonBase::ButtonBase(VObject* parent, UINT id, CRect rect, LPCWSTR title, int visible,
                       int enabled)
    : VControlFont(parent, id, rect, title, visible, enabled, 1), state_(enabled != 0) {}

void ButtonBase::DrawControl(HDC& dc, CRect) {
  PaintColumns(dc, ColumnCount(), ShownColumn(), [&](Gdiplus::Graphics& g, int column, CRect cell) {
    g.SetClip(ToRect(cell));  // An image wider than the button must not reach the other looks.
    DrawColumn(g, column, cell);
  });
}

void ButtonBase::DrawCaption(Gdiplus::Graphics& g, int column, const CString& text,
                             const CRect& layout) const {
  const int sink = column == kDown ? 1 : 0;
  detail::TextStyle(*this)
      .Centered()
      .Color(column == kDisabled ? kDisabledText : text_color_)
      .Draw(g, text, Moved(layout, sink, sink));
}

void ButtonBase::SetControlEnabled(int enabled) {
  if (enabled_.exchange(enabled) != enabled) {
    ShowState(state_.Enable(enabled != 0));
  }
}

int ButtonBase::OnControlMouseMove(UINT, CPoint point) {
  if (!enabled_ || state_.down()) {
    return 0;
  }
  const bool inside = Contains(point);
  if (hand_cursor_) {
    inside ? ShowHandPointer() : ShowArrowPointer();
  }
  return ShowState(state_.Move(inside));
}

int ButtonBase::OnControlLButtonDown(UINT, CPoint point) {
  if (!enabled_ || !Contains(point)) {
    return 0;
  }
  if (hand_cursor_) {
    ShowHandPointer();
  }
  const bool changed = state_.Press();
  Notify(NOTIFY_PRESS);
  return ShowState(changed);
}

int ButtonBase::OnControlLButtonUp(UINT, CPoint point) {
  const bool inside = Contains(point);
  const bool clicked = inside && state_.down();
  const int changed = ShowState(state_.Release(inside));
  if (clicked) {
    Notify(NOTIFY_CLICK);
  }
  return changed;
}

int StripButton::SetIconImage(LPCWSTR file, int frames) {
  icon_ = ImageStrip::FromSkin(file, frames);
  return static_cast<bool>(icon_);
}

CRect StripButton::TitleRect(const CRect& cell) const {
  return text_rect_.IsRectEmpty() ? cell : Moved(text_rect_, cell.left, 0);
}

}  // namespace Vok::detail
