#include <vok/text/list_box_ex.h>

#include "core/cursor.h"
#include "core/drawing.h"
#include "core/ink.h"
#include "core/scroll_geometry.h"
#include "core/text_style.h"

namespace Vok {
namespace {

using detail::kNoItem;

constexpr int kCellRadius = 3;
constexpr Gdiplus::ARGB kCellBorder = 0xFFA0A0A0;
constexpr Gdiplus::ARGB kCellFill = 0xFFE8E8E8;
constexpr Gdiplus::ARGB kLitFill = 0xFF3F4440;
constexpr Gdiplus::ARGB kLitText = 0xFFE6E6E6;

}  // namespace

/// In control coordinates.
struct VListBoxEx::Grid {
  int count;
  int columns;
  int pitch;
  CSize cell;
  RowLayout rows;

  int FirstIn(int row) const { return std::min(Scale(row, columns, 1), count); }

  CRect CellRect(int index) const {
    return RectAt(index % columns * pitch, rows.RowRect(index / columns).top, cell.cx, cell.cy);
  }

  int CellAt(CPoint point) const {
    const int row = rows.RowAt(point);
    if (row == kNoItem) {
      return kNoItem;
    }
    const int index = FirstIn(row) + std::min<int>(point.x / pitch, columns - 1);
    return index < count && CellRect(index).PtInRect(point) ? index : kNoItem;
  }
};

VListBoxEx::VListBoxEx(VObject* parent, UINT id, CRect rect, int visible, int enabled)
    : ScrollingPanel(parent, id, rect, visible) {
  VPanel::SetControlEnabled(enabled);
}

void VListBoxEx::AddItem(LPCWSTR text, int data, LPCWSTR icon) {
  items_.Append({text, data, detail::ImageStrip::FromSkin(icon)});
}

int VListBoxEx::SetItemText(int index, LPCWSTR text) {
  return items_.Set(index, &ListBoxExItem::text, text);
}

void VListBoxEx::SetAllItemHeight(int height) {
  content_height_ = height;
  UpdateScrollBar();
  Repaint();
}

void VListBoxEx::ClearList() {
  items_.Clear();
  painted_count_ = 0;
  ForgetItems();
  Repaint();
}

void VListBoxEx::SetSelectItem(int index) {
  if (items_.Select(index)) {
    Repaint();
  }
}

void VListBoxEx::SetCurData(int data) {
  items_.SelectFirst(&ListBoxExItem::data, data);
  Repaint();
}

// A cell that would end exactly at the right edge starts the next row.
VListBoxEx::Grid VListBoxEx::Layout(int count) const {
  const CSize view = ViewRect().Size();
  const int pitch = std::max<int>(cell_.cx + gap_.cx, 1);
  const int columns = std::max<int>(view.cx - cell_.cx - 1, 0) / pitch + 1;
  const int rows = (count + columns - 1) / columns;
  return {count, columns, pitch, cell_, {rows, cell_.cy + gap_.cy, ContentOffset(), view}};
}

// A scroll or a change of the grid draws every cell again; a change of hover, selection or text
// draws only the cells concerned.
void VListBoxEx::DrawControl(HDC& dc, CRect) {
  const detail::Guard guard(items_.lock());
  const CRect view = ViewRect();
  const detail::TextStyle text =
      detail::TextStyle(*this).Hint(Gdiplus::TextRenderingHintAntiAlias).Centered();
  const detail::TextStyle lit_text = text.Color(kLitText);
  const int count = items_.size();
  const Grid grid = Layout(count);
  const int first = grid.FirstIn(grid.rows.first());
  const int end = grid.FirstIn(grid.rows.end());
  detail::Digest settings(grid.rows.offset, view.Width(), view.Height(), content_height_, cell_.cx,
                          cell_.cy, gap_.cx, gap_.cy);
  text.Describe(settings);
  // The grid is cut off below the height that the host gave it, and so is what each cell draws.
  const CRect grid_clip(0, 0, view.Width(), std::max(content_height_, 0));
  auto& looks = NewItemLooks();
  for (int index = first; index < end; ++index) {
    detail::Ink ink;
    DrawCell(ink, text, lit_text, index, grid.CellRect(index));
    looks.push_back(
        {ink.reach() & grid_clip, detail::Digest(items_.IsHot(index), items_.At(index)->text)});
  }
  PaintItems(dc, view, settings, looks,
             [&](Gdiplus::Graphics& g, CRect, const detail::ItemRedraw& redraw) {
               g.IntersectClip(ToRect(grid_clip));
               g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
               painted_count_ = count;
               detail::Ink ink(g);
               for (int index = first; index < end; ++index) {
                 if (redraw.Draws(index - first)) {
                   DrawCell(ink, text, lit_text, index, grid.CellRect(index));
                 }
               }
             });
}

void VListBoxEx::DrawCell(detail::Ink& ink, const detail::TextStyle& text,
                          const detail::TextStyle& lit_text, int index, const CRect& cell) const {
  const bool lit = items_.IsHot(index);
  ink.Rounded(cell, kCellRadius, kCellBorder, 1, lit ? kLitFill : kCellFill);
  ink.Text(lit ? lit_text : text, items_.At(index)->text, cell);
}

bool VListBoxEx::TrackHover(CPoint point) {
  const bool changed = items_.SetHover(Layout(painted_count_).CellAt(ToLocal(point)));
  if (changed) {
    Repaint();
  }
  return changed;
}

int VListBoxEx::OnControlMouseMove(UINT, CPoint point) {
  if (!enabled_) {
    return 0;
  }
  const bool changed = TrackHover(point);
  const bool on_cell = items_.hover() != kNoItem;
  on_cell ? ShowHandPointer() : ShowArrowPointer();
  return changed || !on_cell;
}

int VListBoxEx::OnControlLButtonDown(UINT, CPoint point) {
  if (!enabled_) {
    return 0;
  }
  TrackHover(point);
  if (items_.SelectHovered()) {
    Repaint();
  }
  return 1;
}

int VListBoxEx::OnControlLButtonUp(UINT, CPoint point) {
  if (!enabled_) {
    return 0;
  }
  if (Contains(point) && items_.hover() != kNoItem) {
    Notify(NOTIFY_CLICK, 0, items_.selected());
  }
  return 1;
}

int VListBoxEx::OnControlScroll(int bar, UINT down, CPoint point) {
  if (ScrollingPanel::OnControlScroll(bar, down, point)) {
    TrackHover(point);
  }
  return 1;
}

}  // namespace Vok
