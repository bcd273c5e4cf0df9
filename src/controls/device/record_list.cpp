#include <vok/device/record_list.h>

#include <cstdlib>

#include "controls/common/edit_window.h"
#include "core/drawing.h"
#include "core/ink.h"
#include "core/text_style.h"

namespace Vok {
namespace {

using detail::kNoItem;

constexpr detail::RowShape kShape{.height = 41, .reserve_bar = true};
constexpr Gdiplus::ARGB kHighlightBorder = 0xFFA0A0A0;
constexpr Gdiplus::ARGB kSelectedFill = 0xFFD2D2D2;
constexpr Gdiplus::ARGB kHoverFill = 0xFFF7F7F7;
constexpr int kDelayDigits = 5;
constexpr int kEmptiedDelay = 10;

struct Column {
  constexpr CRect Of(const CRect& row) const {
    return RectAt(row.left + left, row.top, width, row.Height());
  }

  int left;
  int width;
};

constexpr Column kNameColumn{0, 160};
constexpr Column kActionColumn{180, 100};
constexpr Column kDelayColumn{300, 120};

LPCWSTR ActionLabel(int action) {
  constexpr int kFirst = 2;
  constexpr LPCWSTR kLabels[] = {L"Key Dn", L"Key Up", L"Mouse Dn", L"Mouse Up"};
  return action >= kFirst && action < kFirst + std::ssize(kLabels) ? kLabels[action - kFirst] : L"";
}

}  // namespace

CRecordList::CRecordList(VObject* parent, UINT id, CRect rect, int visible)
    : RowList(parent, id, rect, visible, kShape) {
  horizontal_alignment_ = DT_CENTER;
}

int CRecordList::InsertString(int index, CString text, int action, int value, int delay) {
  const int last = InsertRow(items_.empty() ? kNoItem : index, {text, action, value, delay});
  if (last != kNoItem) {
    ScrollToEnd();
  }
  return last;
}

bool CRecordList::UpdateDelayTime(int delay) {
  const bool updated = items_.Set(items_.size() - 1, &RecordItem::delay, delay);
  if (updated) {
    Repaint();
  }
  return updated;
}

int CRecordList::DeleteAllItems() {
  ClearRows();
  return 1;
}

std::vector<RecordItem*> CRecordList::GetRecordItems() const {
  std::vector<RecordItem*> records;
  items_.ForEach([&](RecordItem& item, int) { records.push_back(&item); });
  return records;
}

void CRecordList::ShowEdit() {
  if (items_.Hovered()) {
    RowList::ShowEdit();
  }
}

int CRecordList::OnControlLButtonDown(UINT, CPoint point) {
  if (!enabled_ || !Contains(point)) {
    return 1;
  }
  TrackHover(point);
  const int row = items_.hover();
  SelectRow(row);
  if (row != kNoItem && kDelayColumn.Of(RowRect(row)).PtInRect(point)) {
    ShowEdit();
  } else if (row != kNoItem) {
    HideEdit(0);
  }
  Notify(NOTIFY_PRESS, items_.selected());
  return 1;
}

int CRecordList::OnControlRButtonUp(UINT, CPoint point) {
  if (!enabled_) {
    return 0;
  }
  TrackHover(point);
  const int row = items_.hover();
  SelectRow(row);
  if (row != kNoItem) {
    Notify(NOTIFY_RCLICK, row);
  }
  return 1;
}

int CRecordList::OnControlScroll(int bar, UINT down, CPoint point) {
  const int offset = ContentOffset();
  const int scrolled = RowList::OnControlScroll(bar, down, point);
  if (ContentOffset() != offset) {
    HideEdit(1);
  }
  return scrolled;
}

void CRecordList::DrawRow(detail::Ink& ink, const detail::TextStyle& text, const RecordItem& item,
                          int row, const CRect& rect) const {
  detail::TextStyle style = text.Centered();
  if (const bool selected = row == items_.selected(); selected || row == items_.hover()) {
    ink.Box({2, rect.top + 2, rect.right - 1, rect.bottom - 1}, kHighlightBorder,
            selected ? kSelectedFill : kHoverFill);
    style = style.Color(highlight_text_);
  }
  ink.Text(style, item.text, kNameColumn.Of(rect));
  ink.Text(style, ActionLabel(item.action), kActionColumn.Of(rect));
  ink.Text(style, EditText(item), kDelayColumn.Of(rect));
}

void CRecordList::DescribeRows(detail::Digest& settings) const {
  settings.Add(highlight_text_.GetValue());
}

detail::Digest CRecordList::RowLook(const RecordItem& item, int) const {
  return detail::Digest(item.text, item.action, item.delay);
}

CRect CRecordList::EditRect(const CRect& row) const {
  constexpr int kHeadroom = 3;
  const CRect cell = kDelayColumn.Of(row);
  const int text_top = row.top + (row.Height() - font_size_) / 2;
  return {cell.left, text_top - kHeadroom, cell.right, text_top + font_size_};
}

void CRecordList::SetUpEditor(CEditWindow& editor) const {
  editor.SetNumberOnly(1);
  editor.SetLimitText(kDelayDigits);
}

CString CRecordList::EditText(const RecordItem& item) const {
  return CString::Formatted(L"%d", item.delay);
}

bool CRecordList::CommitEdit(RecordItem& item, const CString& text) const {
  const int delay = text.IsEmpty() ? kEmptiedDelay : _wtoi(text);
  return std::exchange(item.delay, delay) != delay;
}

}  // namespace Vok
