/*
 * Shows and edits a grid of four rows by four stages, where a drag to the right across the cells
 * of a row makes an action. InitItem fills one flat list, and the other methods find slots and
 * cells in it by index, so the order of its loops decides what an index means. A press on an empty
 * cell starts span_, moves stretch it, and the release stores the last cell reached as the
 * span_end of the pressed one. GetItemState and SetItemState turn a row of such ends into a
 * DKS_MASK and back. DrawControl paints from the list and span_.
 */
#include <vok/keys/key_dks_ctrl.h>

#include <cstdlib>

#include "controls/keys/dks_mask.h"
#include "controls/keys/editor_parts.h"
#include "core/drawing.h"
#include "core/ink.h"

namespace Vok {
namespace {

using detail::Guard;
using detail::ImageStrip;
using dks::kStages;
using editor::Hover;

constexpr int kRows = 4;
constexpr int kRowPitch = 50;
constexpr int kStagePitch = 90;
// Index in items_, not a position: InitItem puts 4 slots, 4 labels, 4 icons and 4 separators
// before the cells. It has to follow any change to those loops, as the row and drawing code count
// from here.
constexpr int kFirstCell = 16;
constexpr int kFirstCellValue = 20;
constexpr int kFirstIconValue = 8;
// From top to bottom, the values that the slots start with; SetCurValue replaces them with a key's
// code.
constexpr int kSlotValues[kRows] = {4, 1, 2, 3};

// Those of the first row and the first stage.
constexpr CRect kSlotRect(5, 70, 45, 110);
// Label, icon and cell share the centre x = 95 in the first stage; Placed adds 90 per stage, so
// those of stage 2 are centred on 275.
constexpr CRect kLabelRect(65, 5, 125, 25);
constexpr CRect kIconRect(80, 30, 110, 60);
constexpr CRect kSeparatorRect(94, 70, 95, 235);
constexpr CRect kCellRect(80, 75, 110, 105);

// The travel becomes the value of the stage's label item, where GetItemValue can read it.
constexpr struct {
  const wchar_t* label;
  int travel;  // In 0.1 mm.
  const wchar_t* icon;
} kStageInfo[kStages] = {{L"1.0mm", 10, L"icon\\dks_key_down.png"},
                         {L"3.0mm", 30, L"icon\\dks_key_bottom.png"},
                         {L"3.0mm", 30, L"icon\\dks_key_up.png"},
                         {L"1.0mm", 10, L"icon\\dks_key_top.png"}};

constexpr int kHoverGrowth = 3;
constexpr int kShortestSpan = 10;
constexpr int kSpanRightLimit = 470;
constexpr int kJitter = 2;

constexpr Gdiplus::ARGB kSeparatorColor = 0xFA3D5161;
constexpr Gdiplus::ARGB kActionColor = 0xFF3769FA;
constexpr Gdiplus::ARGB kDraggedActionColor = 0xFF19F0EA;

constexpr CRect Placed(const CRect& first, int stage, int row = 0) {
  return Moved(first, stage * kStagePitch, row * kRowPitch);
}

// Row 1 starts at 16 + 1 * 4 = 20.
constexpr int FirstCellOf(int row) {
  return kFirstCell + row * kStages;
}

/// A bar from the left edge of `cell`, as high as the cell, that ends at `right`.
CRect BarRect(CRect cell, int right) {
  cell.right = right;
  // A right edge at or before the left one gives the empty rectangle, which DrawBar skips.
  return cell.IsRectEmpty() ? CRect() : cell;
}

void DrawBar(detail::Ink& ink, const CRect& bar, Gdiplus::Color color) {
  constexpr float kRadius = 15;
  if (!bar.IsRectEmpty()) {
    ink.FillRounded(bar, kRadius, color);
  }
}

/// What the pieces of the grid are drawn with.
struct Pieces {
  detail::TextStyle text;
  // Derived from `text`, so it has to stay declared after it: members are initialised in the order
  // of their declaration.
  detail::TextStyle label = text.Style(Gdiplus::FontStyleUnderline);
  Gdiplus::Pen separator{Gdiplus::Color(kSeparatorColor)};
};

/// Draws an item of the grid. A lit slot is hovered or current; a lit cell or icon is hovered, and
/// grows.
void DrawPiece(detail::Ink& ink, const DKS_ITEM& item, bool lit, const Pieces& pieces) {
  const CRect& rect = item.rect;
  switch (item.kind) {
    case DKS_ITEM::kKeySlot:
      (lit ? editor::kHotSlot : editor::kSlot).Draw(ink, rect, pieces.text, item.text);
      break;
    case DKS_ITEM::kLabel:
      ink.Text(pieces.label, item.text, rect);
      break;
    case DKS_ITEM::kSeparator:
      ink.Line(pieces.separator, Gdiplus::Point(rect.left, rect.top),
               Gdiplus::Point(rect.right, rect.bottom));
      break;
    default:
      // Icons and cells. The negative inset enlarges the picture by 3 on each side, so a lit one
      // of 30 by 30 is drawn 36 by 36.
      ink.StretchWhole(item.image, lit ? Inset(rect, -kHoverGrowth) : rect);
  }
}

}  // namespace

KeyDKSCtrl::KeyDKSCtrl(VObject* parent, UINT id, CRect rect, int visible, int enabled)
    : VControlFont(parent, id, rect, L"", visible, enabled, 1) {}

void KeyDKSCtrl::InitItem() {
  DeleteAllItems();
  for (int row = 0; row < kRows; ++row) {
    AddItem(DKS_ITEM::kKeySlot, kSlotValues[row], Placed(kSlotRect, 0, row));
  }
  for (int stage = 0; stage < kStages; ++stage) {
    AddItem(DKS_ITEM::kLabel, kStageInfo[stage].travel, Placed(kLabelRect, stage),
            kStageInfo[stage].label);
  }
  for (int stage = 0; stage < kStages; ++stage) {
    AddItem(DKS_ITEM::kIcon, kFirstIconValue + stage, Placed(kIconRect, stage), {},
            ImageStrip::FromSkin(kStageInfo[stage].icon));
  }
  for (int stage = 0; stage < kStages; ++stage) {
    AddItem(DKS_ITEM::kSeparator, 0, Placed(kSeparatorRect, stage));
  }
  const ImageStrip add = ImageStrip::FromSkin(L"icon\\dks_key_add.png");
  // Cell 6, for example, is stage 2 of row 1: it gets index 22, value 26 and its corner at (260,
  // 125).
  for (int cell = 0; cell < kRows * kStages; ++cell) {
    AddItem(DKS_ITEM::kCell, kFirstCellValue + cell,
            Placed(kCellRect, cell % kStages, cell / kStages), {}, add);
  }
}

void KeyDKSCtrl::AddItem(int kind, int value, CRect rect, CString text, ImageStrip image) {
  items_.Append({.text = text, .kind = kind, .value = value, .image = image, .rect = rect});
}

void KeyDKSCtrl::DeleteAllItems() {
  items_.Clear();
  // A drag in progress holds the index of a cell that has just gone.
  span_.reset();
  ForgetItems();  // New items may get pictures where the old ones had theirs.
}

// Leaves all three results as they were when there is no such item. The lock is held for as long
// as the pointer into the list is in use.
void KeyDKSCtrl::GetItemValue(int index, CString& text, int& value, int& code2) const {
  const Guard guard(items_.lock());
  if (const DKS_ITEM* item = items_.At(index)) {
    text = item->text;
    value = item->value;
    code2 = item->code2;
  }
}

void KeyDKSCtrl::SetItemValue(int index, CString text, int value, int code2) {
  if (items_.Set(index, &DKS_ITEM::text, text)) {
    items_.Set(index, &DKS_ITEM::value, value);
    items_.Set(index, &DKS_ITEM::code2, code2);
    Repaint();
  }
}

// Writes to the selected item if that is a key slot and otherwise does nothing, so callers need
// not check what is selected.
void KeyDKSCtrl::SetCurValue(CString text, int code, int code2) {
  if (items_.Get(items_.selected(), &DKS_ITEM::kind) == DKS_ITEM::kKeySlot) {
    SetItemValue(items_.selected(), text, code, code2);
  }
}

CPoint KeyDKSCtrl::GetItemPoint(int index) const {
  return items_.Has(index) ? (items_.Get(index, &DKS_ITEM::rect) + GetRect().TopLeft()).TopLeft()
                           : CPoint();
}

// The two ends suffice, since indexes have no gaps. It does not check that the items are cells;
// the caller has to pass the first cell of a row.
bool KeyDKSCtrl::HasRow(int first_cell) const {
  return items_.Has(first_cell) && items_.Has(first_cell + kStages - 1);
}

// The list stores an end as an index, the mask takes it as an offset within the row: in the row
// that starts at 20, an end of 22 becomes 2. A span_end of 0 can stand for no action because index
// 0 belongs to a slot. Without a complete row the result is the mask of the initial actions.
void KeyDKSCtrl::GetItemState(int index, DKS_MASK& mask) const {
  const Guard guard(items_.lock());
  dks::Actions actions = dks::FromMask(0);
  for (int stage = 0; HasRow(index) && stage < kStages; ++stage) {
    if (const int end = items_.At(index + stage)->span_end) {
      actions[stage] = end - index;
    }
  }
  mask = dks::ToMask(actions);
}

// The reverse of GetItemState: offset 2 in the row that starts at 20 is stored as 22. It does not
// ask for a repaint.
void KeyDKSCtrl::SetItemState(int index, DKS_MASK mask) {
  const Guard guard(items_.lock());
  const dks::Actions actions = dks::FromMask(mask);
  for (int stage = 0; HasRow(index) && stage < kStages; ++stage) {
    const int end = actions[stage];
    items_.At(index + stage)->span_end = end == dks::kNoAction ? 0 : index + end;
  }
}

// Removes the action of a cell along with those that overlap it, and like SetItemState leaves the
// repaint to the caller.
void KeyDKSCtrl::ResetDKSItemState(int index) {
  const Guard guard(items_.lock());
  if (!items_.Has(index)) {
    return;
  }
  const auto is_cell = [&](int i) { return items_.Get(i, &DKS_ITEM::kind) == DKS_ITEM::kCell; };
  const int end = std::exchange(items_.At(index)->span_end, 0);
  // To the left, actions that reach this cell go too; the walk stops at the first cell whose
  // action does not. With an action from 16 to 18, resetting 17 clears 16 as well.
  for (int i = index - 1; is_cell(i) && items_.At(i)->span_end >= index; --i) {
    items_.At(i)->span_end = 0;
  }
  // To the right, cells with the same end belong to the same action. The walk may run into the
  // next row, but ends stored by FinishSpan stay within their own row and so do not match there.
  for (int i = index + 1; i < index + kStages && is_cell(i); ++i) {
    if (items_.At(i)->span_end == end) {
      items_.At(i)->span_end = 0;
    }
  }
}

void KeyDKSCtrl::CalDKSItemSelect(CPoint) {
  Repaint();
}

// Lets the hover move to key slots alone: a newly hit item of another kind counts as no hit. Once
// the pointer stays on an item, that item is selected, which makes it the target of SetCurValue. A
// span being dragged in the grid itself shuts this out.
void KeyDKSCtrl::DragMove(CPoint point) {
  if (!enabled_ || span_) {
    return;
  }
  bool changed = false;
  if (Contains(point)) {
    int hit = items_.HitTest(ToLocal(point));
    if (hit != items_.hover() && items_.Get(hit, &DKS_ITEM::kind) != DKS_ITEM::kKeySlot) {
      hit = detail::kNoItem;
    }
    const Hover hover = editor::FollowPointer(items_, true, hit);
    if (hover == Hover::kStayed) {
      items_.Select(hit);
    }
    changed = hover == Hover::kChanged;
  } else {
    changed = items_.SetHover(detail::kNoItem);
  }
  if (changed) {
    Repaint();
  }
}

int KeyDKSCtrl::OnControlMouseMove(UINT, CPoint point) {
  if (!enabled_) {
    return 0;
  }
  if (span_) {
    StretchSpan(point);
    return 1;
  }
  // Rests on the order in which DKS_ITEM declares its kinds: those before kIcon react to the
  // pointer, the others do not. A new kind has to be placed with that in mind.
  const int hit = items_.Find([at = ToLocal(point)](const DKS_ITEM& item) {
    return item.kind < DKS_ITEM::kIcon && item.rect.PtInRect(at);
  });
  const Hover hover = editor::FollowPointer(items_, Contains(point), hit);
  if (hover == Hover::kChanged) {
    Repaint();
  }
  return hover == Hover::kStayed;
}

int KeyDKSCtrl::OnControlLButtonDown(UINT, CPoint point) {
  if (!enabled_ || !items_.SelectHovered()) {
    return 0;
  }
  ShowHandPointer();
  const int index = items_.selected();
  if (items_.Get(index, &DKS_ITEM::kind) == DKS_ITEM::kCell) {
    // A press on a cell with an action removes the action and starts no drag; a new one takes
    // another press.
    if (items_.Get(index, &DKS_ITEM::span_end) != 0) {
      ResetDKSItemState(index);
    } else {
      span_ = SpanDrag{index, ToLocal(point)};
    }
  }
  Repaint();
  return 0;
}

int KeyDKSCtrl::OnControlLButtonUp(UINT, CPoint point) {
  if (!enabled_) {
    // A span left standing would follow the bare pointer, and keep every drop out.
    if (std::exchange(span_, std::nullopt)) {
      Repaint();
    }
    return 0;
  }
  if (span_) {
    FinishSpan(point);
    Repaint();
    return 1;
  }
  // A release over a key slot empties it. Over other items SetCurValue has no effect.
  if (items_.SelectHovered()) {
    SetCurValue({}, 0, 0);
    Repaint();
  }
  return 0;
}

// Takes the new position if the pointer has left the jitter range and lies within the limits. For
// cell 17, whose left edge is at 170, x has to be from 181 to 469; beyond that the bar keeps its
// last length.
void KeyDKSCtrl::StretchSpan(CPoint point) {
  const CPoint at = ToLocal(point);
  const int left = items_.Get(span_->cell, &DKS_ITEM::rect).left;
  const bool moved = FartherThan(kJitter, at, span_->pointer);
  if (moved && at.x > left + kShortestSpan && at.x < kSpanRightLimit) {
    span_->pointer = at;
    span_->moved = true;
    CalDKSItemSelect(point);
  }
}

// The last cell of the row whose left edge lies before the pointer becomes the end. With left
// edges at 80, 170, 260 and 350, a drag from cell 16 released at x = 200 stores 17. A plain click
// stores the cell itself, and a release at or before its left edge stores nothing.
void KeyDKSCtrl::FinishSpan(CPoint point) {
  const Guard guard(items_.lock());
  // Ends the drag and reads its cell in one step; span_ has to be set on entry.
  const int pressed = std::exchange(span_, std::nullopt)->cell;
  // For cell 21 this is row (21 - 16) / 4 + 1 = 2, which starts at 24, so the loop stops after 23.
  const int next_row = FirstCellOf((pressed - kFirstCell) / kStages + 1);
  for (int cell = pressed; cell < next_row; ++cell) {
    if (items_.Get(cell, &DKS_ITEM::rect).left < ToLocal(point).x) {
      items_.Set(pressed, &DKS_ITEM::span_end, cell);
    }
  }
  // The round trip marks the cells that the new action passes and drops those that it covers.
  for (int row = 0; row < kRows; ++row) {
    DKS_MASK mask = 0;
    GetItemState(FirstCellOf(row), mask);
    SetItemState(FirstCellOf(row), mask);
  }
}

// Runs the drawing code twice: first into an Ink without a target, to learn the reach of each
// piece, then onto the Graphics for the pieces that PaintItems asks for. A digest has to cover
// whatever alters the look of its piece, or a change would leave the old picture standing. The
// lock spans both passes, so they see the same items.
void KeyDKSCtrl::DrawControl(HDC& dc, CRect) {
  const Guard guard(items_.lock());
  const Pieces pieces{editor::BoxText(*this)};
  detail::Digest settings;
  pieces.text.Describe(settings);
  // The items, then the actions of each row, which lie over its cells, then the one being dragged.
  auto& looks = NewItemLooks();
  items_.ForEach([&](const DKS_ITEM& item, int index) {
    const bool lit = IsLit(item, index);
    detail::Ink ink;
    DrawPiece(ink, item, lit, pieces);
    looks.push_back(
        {ink.reach(), detail::Digest(item.kind, item.text, item.image.image(), item.rect, lit)});
  });
  for (int row = 0; row < kRows; ++row) {
    detail::Digest actions;
    for (int cell = FirstCellOf(row); cell < FirstCellOf(row) + kStages; ++cell) {
      actions.Add(items_.Get(cell, &DKS_ITEM::span_end));
    }
    detail::Ink ink;
    DrawDKSPoint(ink, FirstCellOf(row));
    looks.push_back({ink.reach(), actions});
  }
  // Without a drag that has moved, the bar is empty. Its look is added all the same, which keeps
  // the count of looks constant.
  const CRect dragged_bar =
      span_ && span_->moved ? BarRect(items_.Get(span_->cell, &DKS_ITEM::rect), span_->pointer.x)
                            : CRect();
  detail::Ink dragged;
  DrawBar(dragged, dragged_bar, kDraggedActionColor);
  looks.push_back({dragged.reach(), detail::Digest(dragged_bar)});

  // Looks are numbered as they were added: the items from 0, the rows from `count`, the dragged
  // bar last. With the 32 items of InitItem, the rows are 32 to 35 and the bar is 36.
  const int count = items_.size();
  PaintItems(dc, settings, looks,
             [&](Gdiplus::Graphics& g, CRect, const detail::ItemRedraw& redraw) {
               g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
               detail::Ink ink(g);
               items_.ForEach([&](const DKS_ITEM& item, int index) {
                 if (redraw.Draws(index)) {
                   DrawPiece(ink, item, IsLit(item, index), pieces);
                 }
               });
               for (int row = 0; row < kRows; ++row) {
                 if (redraw.Draws(count + row)) {
                   DrawDKSPoint(ink, FirstCellOf(row));
                 }
               }
               if (redraw.Draws(count + kRows)) {
                 DrawBar(ink, dragged_bar, kDraggedActionColor);
               }
             });
}

bool KeyDKSCtrl::IsLit(const DKS_ITEM& item, int index) const {
  switch (item.kind) {
    case DKS_ITEM::kKeySlot:
      return items_.IsHot(index);
    case DKS_ITEM::kLabel:
    case DKS_ITEM::kSeparator:
      return false;
    default:
      return index == items_.hover();
  }
}

void KeyDKSCtrl::DrawDKSPoint(detail::Ink& ink, int first_cell) const {
  for (int cell = first_cell; cell < first_cell + kStages; ++cell) {
    const int end = items_.Get(cell, &DKS_ITEM::span_end);
    // An end below the cell's own index, 0 included, draws nothing. An action over several stages
    // stops at the left edge of its last cell, one of a single stage fills its cell: 16 to 18 runs
    // from x = 80 to 260, 16 to 16 from 80 to 110.
    if (end >= cell) {
      const CRect last = items_.Get(end, &DKS_ITEM::rect);
      DrawBar(ink, BarRect(items_.Get(cell, &DKS_ITEM::rect), end == cell ? last.right : last.left),
              kActionColor);
    }
  }
}

}  // namespace Vok
