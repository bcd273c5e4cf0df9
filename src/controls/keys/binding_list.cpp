#include <vok/keys/key_dks_list.h>

#include "controls/keys/editor_parts.h"
#include "core/drawing.h"
#include "core/ink.h"
#include "core/scroll_geometry.h"

namespace Vok::detail {

CRect BindingList::Grid::EntryRect(int index) const {
  return Moved(first, index % columns * pitch.cx, RowsHeight(index / columns, pitch.cy) - offset);
}

void BindingList::SetEditDelIconFile(CString file) {
  actions_ = ImageStrip::FromSkin(file, editor::kActionFrames);
  ForgetItems();  // The new picture may lie where the old one did.
}

void BindingList::Append(DKS_LIST_ITEM_EX entry) {
  entries_.Append(std::move(entry));
  Refresh();
}

void BindingList::DeleteItem(int index) {
  if (entries_.Erase(index)) {
    drawn_ = {};
    Refresh();
  }
}

void BindingList::DeleteAllItems() {
  entries_.Clear();
  entries_.Select(editor::kCleared);
  drawn_ = {};
  Refresh();
}

void BindingList::Refresh() {
  UpdateScrollBar();
  Repaint();
}

int BindingList::GetMacroValue() const {
  const Guard guard(entries_.lock());
  return entries_.Selected() ? entries_.Selected()->value : 0;
}

void BindingList::GetMacroValue(int& value, CString& text) const {
  const Guard guard(entries_.lock());
  const DKS_LIST_ITEM_EX* entry = entries_.Selected();
  if (!entry) {
    return;
  }
  value = entry->value;
  const auto& texts = entry->texts;
  switch (JoinType(*entry)) {
    case editor::kAllTexts:
      text = texts[0];
      for (size_t i = 1; i < texts.size(); ++i) {
        if (!texts[i].IsEmpty()) {
          text += L"+" + texts[i];
        }
      }
      break;
    case editor::kTwoTexts:
      text = texts[0] + L"+" + texts[1];
      break;
    case editor::kOneText:
      text = texts[0];
      break;
  }
}

int BindingList::RowCount() const {
  const int columns = Arrangement().columns;
  return (entries_.size() + columns - 1) / columns;
}

int BindingList::ContentHeight() const {
  return RowsHeight(RowCount(), Arrangement().pitch.cy);
}

CRect BindingList::ActionRect(const CRect& cell) const {
  const CSize size = actions_.frame_size();
  return {AtCenter(size, cell), size};
}

void BindingList::PaintEntries(HDC dc, const CRect& area, Digest settings, const DrawEntry& draw) {
  const Guard guard(entries_.lock());
  Grid grid = Arrangement();
  grid.count = entries_.size();
  grid.offset = ContentOffset();
  const RowLayout rows{RowCount(), grid.pitch.cy, grid.offset, GetRect().Size()};
  const int first = rows.first() * grid.columns;
  const int end = std::min(rows.end() * grid.columns, grid.count);
  // Where the entries lie decides where they are drawn and what the mouse hits.
  settings.Add(grid.first).Add(grid.pitch.cx).Add(grid.pitch.cy).Add(grid.columns);
  settings.Add(grid.count).Add(grid.offset);
  settings.Add(actions_.image()).Add(actions_.width()).Add(actions_.height());
  settings.Add(icons_.image()).Add(icons_.width()).Add(icons_.height());
  auto& looks = NewItemLooks();
  for (int index = first; index < end; ++index) {
    const DKS_LIST_ITEM_EX& entry = *entries_.At(index);
    Digest look(entries_.IsHot(index), entry.type, entry.caption);
    for (const CString& text : entry.texts) {
      look.Add(text);
    }
    for (const CString& text : entry.key_names) {
      look.Add(text);
    }
    DescribeEntry(index, look);
    detail::Ink ink;
    draw(ink, entry, index, grid.EntryRect(index));
    looks.push_back({ink.reach(), look});
  }
  PaintItems(dc, area, settings, looks, [&](Gdiplus::Graphics& g, CRect, const ItemRedraw& redraw) {
    g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
    detail::Ink ink(g);
    for (int index = first; index < end; ++index) {
      if (redraw.Draws(index - first)) {
        draw(ink, *entries_.At(index), index, grid.EntryRect(index));
      }
    }
  });
  // The picture now shows the entries as this grid places them, whether they were rendered anew
  // or the plan found them as they were: entries deleted and added again leave it unchanged.
  if (!area.IsRectEmpty()) {
    drawn_ = grid;
  }
}

int BindingList::HitTest(CPoint point) const {
  const RowLayout rows{drawn_.count, drawn_.pitch.cy, drawn_.offset, GetRect().Size()};
  const int row = rows.RowAt(point);
  if (row == kNoItem) {
    return kNoItem;
  }
  const int end = std::min((row + 1) * drawn_.columns, drawn_.count);
  for (int index = row * drawn_.columns; index < end; ++index) {
    if (drawn_.EntryRect(index).PtInRect(point)) {
      return index;
    }
  }
  return kNoItem;
}

int BindingList::OnControlMouseMove(UINT, CPoint point) {
  if (!enabled_ || drawn_.count == 0) {
    return 0;
  }
  const auto hover = editor::FollowPointer(entries_, Contains(point), HitTest(ToLocal(point)));
  if (hover == editor::Hover::kChanged) {
    Repaint();
  }
  return hover == editor::Hover::kStayed;
}

int BindingList::OnControlLButtonDown(UINT, CPoint) {
  if (enabled_ && entries_.SelectHovered()) {
    Repaint();
  }
  return 0;
}

int BindingList::OnControlLButtonUp(UINT, CPoint point) {
  if (enabled_ && Contains(point) && entries_.SelectHovered()) {
    Notify(ReleaseCode(HoveredRect(), ToLocal(point)));
    Repaint();
  }
  return 0;
}

}  // namespace Vok::detail
