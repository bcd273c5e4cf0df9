#include <vok/detail/row_list.h>
#include <vok/paint_manager.h>

#include "controls/common/edit_window.h"
#include "core/ink.h"
#include "core/scroll_geometry.h"
#include "core/text_style.h"

namespace Vok::detail {

RowPanel::RowPanel(VObject* parent, UINT id, CRect rect, int visible, RowShape shape)
    : ScrollingPanel(parent, id, rect, visible), shape_(shape) {}

RowPanel::~RowPanel() = default;

int RowPanel::ContentHeight() const {
  return RowsHeight(RowCount(), shape_.height);
}

CRect RowPanel::RowArea() const {
  CRect area = ViewRect();
  if (shape_.reserve_bar) {
    area.right = GetRect().right - bar_thickness_;
  }
  return area;
}

CRect RowPanel::RowRect(int row) const {
  const CRect area = RowArea();
  CRect rect = RowLayout{RowCount(), shape_.height, ContentOffset(), area.Size()}.RowRect(row);
  rect.bottom -= shape_.gap;
  return rect + area.TopLeft();
}

int RowPanel::RowAt(CPoint point) const {
  const RowLayout layout{RowCount(), shape_.height, ContentOffset(), RowArea().Size()};
  const int row = painted_ ? layout.RowAt(ToLocal(point)) : kNoItem;
  return row != kNoItem && RowRect(row).PtInRect(point) ? row : kNoItem;
}

// A scroll, a resize or a change of style draws every row again; a change of hover, selection,
// editing or of a row's content draws only the rows concerned.
void RowPanel::DrawControl(HDC& dc, CRect) {
  const Guard guard(RowLock());
  painted_ = true;
  awaits_paint_ = false;
  const CRect area = RowArea();
  const int offset = ContentOffset();
  const RowLayout layout{RowCount(), shape_.height, offset, area.Size()};
  const detail::TextStyle text =
      detail::TextStyle(*this).Hint(Gdiplus::TextRenderingHintAntiAlias).Align(DT_LEFT, DT_VCENTER);
  text.font();  // Made now, the font is shared with every style that a row derives from this.
  Digest settings(offset, shape_.height, shape_.gap, area.Width(), area.Height());
  text.Describe(settings);
  DescribeRows(settings);

  const auto rect_of = [&](int row) {
    CRect rect = layout.RowRect(row);
    rect.bottom -= shape_.gap;
    return rect;
  };
  // Every row is placed, also where the picture stays as it was: rows that look alike may have
  // changed places.
  const int band = -layout.RowRect(layout.first()).top;
  auto& looks = NewItemLooks();
  for (int row = layout.first(); row < layout.end(); ++row) {
    const CRect rect = rect_of(row);
    PlaceRow(row, rect, band);
    detail::Ink ink;
    InkRow(ink, text, row, rect);
    looks.push_back({ink.reach(), LookOfRow(row)});
  }
  PaintItems(dc, area, settings, looks, [&](Gdiplus::Graphics& g, CRect, const ItemRedraw& redraw) {
    if (shape_.smooth) {
      g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
    }
    detail::Ink ink(g);
    for (int row = layout.first(); row < layout.end(); ++row) {
      if (redraw.Draws(row - layout.first())) {
        InkRow(ink, text, row, rect_of(row));
      }
    }
  });
}

bool RowPanel::TrackHover(CPoint point) {
  const int row = RowAt(point);
  if (ExchangeHoverRow(row) == row) {
    return false;
  }
  Repaint();
  return true;
}

int RowPanel::OnControlMouseMove(UINT, CPoint point) {
  return enabled_ && !TrackHover(point) && RowAt(point) != kNoItem;
}

int RowPanel::OnControlScroll(int bar, UINT down, CPoint point) {
  if (!ScrollingPanel::OnControlScroll(bar, down, point)) {
    return 0;
  }
  // Another row is under the pointer now, and the next press must take that one.
  TrackHover(point);
  FollowEdit();
  return 1;
}

LRESULT RowPanel::OnMessage(UINT id, UINT code, WPARAM wparam, LPARAM lparam) {
  if (id == kVerticalScrollId && code == NOTIFY_POS_CHANGING) {
    FollowEdit();
  }
  return ScrollingPanel::OnMessage(id, code, wparam, lparam);
}

void RowPanel::SetControlRect(CRect rect) {
  ScrollingPanel::SetControlRect(rect);
  FollowEdit();
}

void RowPanel::SetRowHeight(int height) {
  // Higher than any window. GDI+ can take minutes over a shape that is higher still.
  constexpr int kHighestRow = 32767;
  shape_.height = std::min(height, kHighestRow);
  UpdateScrollBar();
  FollowEdit();
}

// A repaint request costs far more than a row, and one does for all rows up to the next paint.
void RowPanel::RowInserted() {
  UpdateScrollBar();
  if (!awaits_paint_.exchange(visible_ && GetManager())) {
    Repaint();
  }
  FollowEdit();
}

void RowPanel::RowsChanged() {
  UpdateScrollBar();
  Repaint();
  FollowEdit();
}

void RowPanel::ScrollToTop() {
  ScrollTo(0);
}

void RowPanel::ScrollToEnd() {
  ScrollTo(ContentHeight());
}

void RowPanel::ScrollTo(int position) {
  if (VScroll* bar = GetScrollVertical()) {
    bar->SetScrollCurrentPos(position);
  }
  FollowEdit();
}

void RowPanel::Reveal(int row) {
  const CRect view = GetRect();
  const CRect rect = RowRect(row);
  if (rect.bottom <= view.top || rect.top >= view.bottom) {
    const int content = ContentHeight();
    ScrollTo(Scale(RowsHeight(row, shape_.height), content, content - view.Height()));
  }
}

int RowPanel::SetControlFocus(int focus) {
  const ControlPin pin(this);
  if (!focus) {
    HideEdit(1);
  }
  if (!focus && enabled_) {
    Repaint();
  }
  return enabled_ != 0;
}

void RowPanel::GetTextRect(CRect& rect) const {
  const int row = editing_row_;
  rect = row == kNoItem ? CRect() : EditRect(RowRect(row));
}

// An editor whose row is out of view shrinks to nothing, and so keeps its text and the focus.
CRect RowPanel::VisibleTextRect() const {
  const CRect view = GetRect();
  CRect rect;
  GetTextRect(rect);
  rect.top = std::max(view.top, std::min(rect.top, view.bottom));
  rect.bottom = std::max(rect.top, std::min(rect.bottom, view.bottom));
  return rect;
}

void RowPanel::ShowEdit() {
  if (!edit_enabled_ || !enabled_ || SelectedRow() == kNoItem) {
    return;
  }
  const ControlPin pin(this);
  HideEdit(0);
  if (PaintManager* manager = GetManager()) {
    manager->SetFocusControl(this);  // Only the focus control hears of a press elsewhere.
  }
  const int row = SelectedRow();
  if (!pin || row == kNoItem) {
    return;
  }
  if (!editor_) {
    editor_ = std::make_unique<CEditWindow>();
    SetUpEditor(*editor_);
  }
  Reveal(row);
  editing_row_ = row;
  editor_->Open(this, VisibleTextRect(), ReadRow(row));
  if (!editor_->IsOpen()) {
    editing_row_ = kNoItem;
  }
  focused_ = 1;
  Repaint();
  FollowEdit();  // Opening notifies, and the host may have changed the rows in there.
}

void RowPanel::HideEdit(int force) {
  if (editing_row_ == kNoItem || (!force && editing_row_ == SelectedRow())) {
    return;
  }
  const ControlPin pin(this);
  const int row = editing_row_.exchange(kNoItem);
  const bool changed = editor_->GetSafeHwnd() && WriteRow(row, editor_->Text());
  Repaint();
  FollowEdit();
  if (changed) {
    Notify(NOTIFY_EDIT_END, 0, row);
  }
}

void RowPanel::FollowEdit() {
  if (editing_row_ != kNoItem) {
    editor_->Place(VisibleTextRect());
    return;
  }
  focused_ = 0;
  if (editor_ && editor_->IsOpen()) {
    const ControlPin pin(this);
    editor_->Hide();
  }
}

}  // namespace Vok::detail
