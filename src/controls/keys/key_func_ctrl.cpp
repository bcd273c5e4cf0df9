/*
 * Shows groups of keys under headers that fold and unfold, and lets a key be clicked or dragged.
 * InitItemInfo stores the cells of all groups in one flat list, group after group, and each
 * group's cell_count tells how many are its own. DrawControl lays the groups out and writes the
 * resulting rectangles into headers and cells, and the pointer handlers hit-test against those.
 * FitContent runs the same layout without drawing to get the content height, so it has to follow
 * any change of width or folding.
 */
#include <vok/keys/key_func_ctrl.h>
#include <vok/manager.h>

#include "controls/keys/key_groups.h"
#include "controls/keys/tiles.h"
#include "core/control_window.h"
#include "core/cursor.h"
#include "core/ink.h"
#include "core/text_style.h"

namespace Vok {
namespace {

using detail::kNoItem;

constexpr int kInitialContentHeight = 500;
// The bar is 30 of these 40 high; the rest is a gap that still belongs to the header, so a click
// there folds the group too.
constexpr int kHeaderHeight = 40;
constexpr int kBarHeight = 30;
constexpr int kMargin = 10;
constexpr int kCellSide = 50;
constexpr int kIconSide = 20;
constexpr int kArrowTop = 5;
constexpr int kFontSize = 12;

enum ArrowFrame { kOpenArrow = 0, kFoldedArrow = 2 };

/// Lays a group out from `top`, calls `place(rect)` for each cell that shows, and returns where the
/// next group starts. A group that fills its last row ends with an empty one.
template <class Place>
int LayOut(const KeyFuncCtrl::ITEM_INFO& group, int top, int width, const Place& place) {
  if (!group.expanded) {
    return top + kHeaderHeight;
  }
  // The last argument is the rightmost left edge at which a cell still fits with its margin: 340
  // for a width of 400.
  tile::Flow flow({kMargin, top + kHeaderHeight}, {kCellSide, kCellSide}, {kMargin, kMargin},
                  width - kCellSide - kMargin);
  for (int cell = 0; cell < group.cell_count; ++cell) {
    place(flow.Place());
  }
  return flow.RowBottom();
}

/// Where the cell at that place of its group counts as being until it is drawn.
CRect ProvisionalRect(int place) {
  constexpr int kPerRow = 12;
  constexpr CRect kFirst = RectAt(5, 0, 42, 42);
  // Place 14 is column 2 of row 1, so its corner is at (5 + 2 * 50, 1 * 50) = (105, 50).
  return Moved(kFirst, kCellSide * (place % kPerRow), kCellSide * (place / kPerRow));
}

}  // namespace

KeyFuncCtrl::KeyFuncCtrl(VObject* parent, UINT id, CRect rect, int visible)
    : KeyPicker(parent, id, rect, visible) {
  content_height_ = kInitialContentHeight;
}

void KeyFuncCtrl::InitItemInfo() {
  ClearItems();
  for (const detail::KeyGroup& source : detail::kKeyGroups) {
    const int index = groups_.size();
    // The first group starts open, the others folded. Its cell_count starts at 0 and is raised
    // once per cell below, which also supplies the place within the group.
    ITEM_INFO& group = groups_.Append({source.title, index == 0, 0, CRect()});
    for (const detail::GroupedKey& key : source.keys) {
      cells_.Append({key.legend, key.code, detail::ImageStrip::FromSkin(key.icon),
                     ProvisionalRect(group.cell_count++), index});
    }
  }
}

void KeyFuncCtrl::ClearItems() {
  const int hover = cells_.hover();
  cells_.Clear();
  cells_.SetHover(hover);
  groups_.Clear();
  ForgetItems();  // The icons that InitItemInfo loads may take the addresses of the old ones.
  // With the groups gone, this sets the content height to 0 and the scroll bar to match.
  FitContent(0);
  Repaint();
}

void KeyFuncCtrl::ResetKeyState() {
  groups_.ForEach([](ITEM_INFO& group, int) { group.expanded = false; });
  // With every group folded, just the headers are left.
  content_height_ = std::ssize(detail::kKeyGroups) * kHeaderHeight;
  UpdateScrollBar();
  Repaint();
}

// The index is that of a group, and the text its title. Returns 1 if the group exists and 0 if
// not.
int KeyFuncCtrl::SetItemText(int index, CString text) {
  ITEM_INFO* group = groups_.At(index);
  if (group) {
    SetAndRepaint(group->title, text);
  }
  return group != nullptr;
}

void KeyFuncCtrl::SetItemDesc(int code, CString text) {
  const int index = cells_.Find([&](const KEYFUNC_CELL& cell) {
    // The code alone would not do, since another group may hold a key with the same one.
    return cell.group == detail::kSpecialGroup && cell.code == code;
  });
  cells_.Set(index, &KEYFUNC_CELL::legend, text);
  Repaint();
}

// Reports the hovered cell, whereas a click is remembered in selected_code_.
void KeyFuncCtrl::GetCurValue(int& code, CString& name) const {
  code = cells_.Get(cells_.hover(), &KEYFUNC_CELL::code);
  name = cells_.Get(cells_.hover(), &KEYFUNC_CELL::legend);
}

void KeyFuncCtrl::SetControlRect(CRect rect) {
  // Read before the bars are placed and the height is recomputed, so that the content can be put
  // back where it was.
  const int offset = ContentOffset();
  PlaceScrollBars(rect);
  FitContent(offset);
  Repaint();
}

// Laid out afresh: a group that has just opened has not been drawn at this width yet.
void KeyFuncCtrl::FitContent(int offset) {
  const CRect rect = GetRect();
  content_height_ = 0;
  groups_.ForEach([&](const ITEM_INFO& group, int) {
    // Subtracts the bar's thickness just as DrawControl does. With different widths the rows would
    // break differently, and the height would not fit the drawing.
    content_height_ = LayOut(group, content_height_, rect.Width() - bar_thickness_, [](CRect) {});
  });
  UpdateScrollBar();
  if (CScrollVertical* bar = GetScrollVertical()) {
    // The bar takes a scaled position rather than the offset in pixels, hence the content height
    // and the part of it that exceeds the view. This comes after UpdateScrollBar, so that the bar
    // already knows the new height.
    bar->SetScrollCurrentPos(Scale(offset, content_height_, content_height_ - rect.Height()));
  }
}

bool KeyFuncCtrl::IsShownAt(const KEYFUNC_CELL& cell, CPoint point) const {
  const ITEM_INFO* group = groups_.At(cell.group);
  // The rectangle alone is not enough, as cells of a folded group keep the one they were last
  // drawn at. It already includes the scroll offset, so the point needs just ToLocal.
  return group && group->expanded && cell.rect.PtInRect(ToLocal(point));
}

int KeyFuncCtrl::CellAt(CPoint point) const {
  return cells_.Find([&](const KEYFUNC_CELL& cell) { return IsShownAt(cell, point); });
}

HBITMAP KeyFuncCtrl::GetControlDropBitmap() {
  const KEYFUNC_CELL* cell = cells_.Hovered();
  return enabled_ && cell ? DragPictureOf(*this, tile::WithOutline(cell->rect)) : nullptr;
}

int KeyFuncCtrl::OnControlMouseMove(UINT, CPoint point) {
  if (!enabled_) {
    return 0;
  }
  const bool inside = Contains(point);
  const KEYFUNC_CELL* hovered = cells_.Hovered();
  if (inside && hovered && IsShownAt(*hovered, point)) {
    ShowHandPointer();
    // An icon cell does not show its legend, so the tooltip does. Its rectangle is moved from
    // local coordinates to those of GetRect.
    if (hovered->icon) {
      SetTooltip(hovered->legend, hovered->rect + GetRect().TopLeft());
    }
    return 1;
  }
  // Runs on leaving a cell or the control. A move across empty ground leaves pointer and tooltip
  // alone.
  if (hovered || !inside) {
    ShowArrowPointer();
    ClearTooltip();
  }
  if (cells_.SetHover(inside ? CellAt(point) : kNoItem)) {
    Repaint();
  }
  return 1;
}

int KeyFuncCtrl::OnControlLButtonDown(UINT, CPoint) {
  return enabled_ != 0;
}

int KeyFuncCtrl::OnControlLButtonUp(UINT, CPoint point) {
  if (!enabled_ || !Contains(point)) {
    return 0;
  }
  if (const KEYFUNC_CELL* cell = cells_.Hovered()) {
    // If the hovered cell is no longer under the pointer, the selection stays, and the
    // notification repeats the earlier code.
    if (IsShownAt(*cell, point)) {
      selected_code_ = cell->code;
    }
    Notify(NOTIFY_CLICK, 0, selected_code_);
  } else {
    // The exclusive or flips the group whose header holds the point and leaves the others as they
    // are. The headers are those of the last drawing.
    groups_.ForEach(
        [&](ITEM_INFO& group, int) { group.expanded ^= group.header.PtInRect(ToLocal(point)); });
    // The argument is worked out before FitContent changes the height, so the list keeps its
    // scroll position when a group opens or folds.
    FitContent(ContentOffset());
  }
  Repaint();
  return 0;
}

void KeyFuncCtrl::DrawControl(HDC& dc, CRect) {
  CRect view = GetRect();
  view.right -= bar_thickness_;
  const int width = view.Width();
  const detail::TextStyle text = detail::TextStyle(*this)
                                     .Size(kFontSize)
                                     .Style(Gdiplus::FontStyleRegular)
                                     .Hint(Gdiplus::TextRenderingHintAntiAlias);
  const detail::TextStyle title = text.Align(DT_LEFT, DT_VCENTER);
  const detail::TextStyle legend = text.Centered().Flags(0);
  const int offset = ContentOffset();
  // The image and the colours of Manager are shared by many items and can change without them, so
  // they are described once here.
  detail::Digest settings(offset, width, image_.image(), image_.frame_width(), image_.height(),
                          Manager::GetDownColor().GetValue(), Manager::GetHoverColor().GetValue(),
                          Manager::GetNormalColor().GetValue());
  title.Describe(settings);
  legend.Describe(settings);

  // The places are those of this rendering; the groups and cells take them when it is drawn.
  const detail::Guard cells_guard(cells_.lock());
  const detail::Guard groups_guard(groups_.lock());
  places_.clear();
  auto& looks = NewItemLooks();
  const CRect face(0, 0, width, view.Height());
  int top = -offset;
  int first_cell = 0;
  // Fills places_ and looks in parallel: for each group its header, then one entry per cell, shown
  // or not. A folded group of 12 cells thus still takes 13 entries, and the second walk below can
  // count along without looking at `expanded`.
  groups_.ForEach([&](const ITEM_INFO& group, int) {
    const CRect header = RectAt(0, top, width, kHeaderHeight);
    places_.push_back(header);
    detail::Ink header_ink;
    DrawHeader(header_ink, group, header, title);
    looks.push_back({header_ink.reach(), detail::Digest(group.expanded, group.title, header)});
    int index = first_cell;
    top = LayOut(group, top, width, [&](const CRect& rect) {
      const KEYFUNC_CELL& cell = *cells_.At(index++);
      places_.push_back(rect);
      detail::Ink ink;
      DrawCell(ink, cell, rect, legend);
      // A cell that draws nothing in view is left out, and costs nothing more.
      looks.push_back(!Meet(ink.reach(), face)
                          ? detail::ItemLook{}
                          : detail::ItemLook{ink.reach(), detail::Digest(IsHot(cell), cell.legend,
                                                                         cell.icon.image(), rect)});
    });
    // After an open group `index` is already at the end and nothing happens; a folded group has
    // placed no cell, so all of its cells get empty entries.
    for (; index < first_cell + group.cell_count; ++index) {
      places_.emplace_back();  // A folded group keeps its cells where they were last drawn.
      looks.emplace_back();
    }
    first_cell += group.cell_count;
  });

  PaintItems(dc, view, settings, looks,
             [&](Gdiplus::Graphics& g, CRect, const detail::ItemRedraw& redraw) {
               g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
               detail::Ink ink(g);
               size_t item = 0;
               int cell_index = 0;
               groups_.ForEach([&](ITEM_INFO& group, int) {
                 // Headers and shown cells take their new place even if they need no redrawing,
                 // since hit testing relies on it.
                 group.header = places_[item];
                 if (redraw.Draws(item++)) {
                   DrawHeader(ink, group, group.header, title);
                 }
                 for (int i = 0; i < group.cell_count; ++i, ++item) {
                   KEYFUNC_CELL& cell = *cells_.At(cell_index++);
                   if (places_[item].IsRectEmpty()) {
                     continue;  // Folded.
                   }
                   cell.rect = places_[item];
                   if (redraw.Draws(item)) {
                     DrawCell(ink, cell, cell.rect, legend);
                   }
                 }
               });
             });
}

// Goes by the code, so after a click all cells with that code light up, in whichever group they
// are. The address comparison works only for a reference into cells_, not for a copy.
bool KeyFuncCtrl::IsHot(const KEYFUNC_CELL& cell) const {
  return cell.code == selected_code_ || &cell == cells_.Hovered();
}

void KeyFuncCtrl::DrawHeader(detail::Ink& ink, const ITEM_INFO& group, const CRect& header,
                             const detail::TextStyle& text) const {
  const CRect bar(header.TopLeft(), CSize(header.Width(), kBarHeight));
  if (group.expanded) {
    tile::Draw(ink, bar, tile::kBar, tile::kBar);
  }
  ink.Frame(image_, group.expanded ? kOpenArrow : kFoldedArrow,
            {bar.right - image_.frame_width() - kMargin, bar.top + kArrowTop});
  ink.Text(text, group.title, Moved(bar, kMargin, 0));
}

void KeyFuncCtrl::DrawCell(detail::Ink& ink, const KEYFUNC_CELL& cell, const CRect& rect,
                           const detail::TextStyle& text) const {
  tile::Draw(ink, rect, IsHot(cell) ? Manager::GetDownColor() : Manager::GetHoverColor(),
             Manager::GetNormalColor());
  if (cell.icon) {
    // Uses the top left 20 by 20 of the picture. The inset of (50 - 20) / 2 = 15 leaves the same
    // size in the middle of the cell, so the icon keeps its scale.
    ink.StretchPart(cell.icon, {0, 0, kIconSide, kIconSide},
                    Inset(rect, (kCellSide - kIconSide) / 2));
  } else {
    ink.Text(text, cell.legend, rect);
  }
}

}  // namespace Vok
