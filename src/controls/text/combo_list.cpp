#include <vok/text/combo_list.h>

#include "core/drawing.h"
#include "core/ink.h"
#include "core/text_style.h"

namespace Vok {
namespace {

using detail::kNoItem;

constexpr Gdiplus::ARGB kInk = 0xFF3F4440;
constexpr Gdiplus::ARGB kHighlight = 0xFFCDCDCD;
constexpr int kRightTextMargin = 18;
constexpr int kBarRowsPerNotch = 2;

}  // namespace

CComboBoxList::CComboBoxList(VObject* parent, UINT id, CRect rect, int visible, int)
    : RowList(parent, id, rect, visible, {.height = kRowHeight}) {
  edit_enabled_ = 0;
  text_color_ = Gdiplus::Color::White;
}

int CComboBoxList::AddItem(LPCWSTR text, LONG_PTR data, LPCWSTR icon, Gdiplus::Color color) {
  return InsertRow(kNoItem, {text, icon, color, data});
}

int CComboBoxList::DelAllItems() {
  if (!items_.empty()) {
    title_.Empty();
    ClearRows();
  }
  return 0;
}

LRESULT CComboBoxList::OnMessage(UINT id, UINT code, WPARAM, LPARAM) {
  if (id == kVerticalScrollId && code == NOTIFY_POS_CHANGING) {
    Repaint();
  }
  return 1;
}

void CComboBoxList::SetControlRect(CRect rect) {
  if (rect != GetRect()) {
    RowList::SetControlRect(rect);
  }
}

void CComboBoxList::DrawRow(detail::Ink& ink, const detail::TextStyle& text, const ComboItem& item,
                            int row, const CRect& rect) const {
  if (items_.IsHot(row)) {
    ink.Box(RectAt(1, rect.top + 2, rect.Width() - 2, kRowHeight - 1), kInk, kHighlight);
  }
  ink.Text(TextOf(text), item.text, TextLayout(rect));
}

detail::TextStyle CComboBoxList::TextOf(const detail::TextStyle& text) const {
  return text.Color(kInk)
      .Hint(text_hint_)
      .Align(horizontal_alignment_, DT_VCENTER)
      .Flags(detail::TextStyle::kWrapped);
}

CRect CComboBoxList::TextLayout(const CRect& row) const {
  CRect layout = row;
  layout.right -= horizontal_alignment_ == DT_RIGHT ? kRightTextMargin : 0;
  return layout;
}

void CComboBoxList::DescribeRows(detail::Digest& settings) const {
  settings.Add(horizontal_alignment_).Add(text_hint_);
}

detail::Digest CComboBoxList::RowLook(const ComboItem& item, int) const {
  return detail::Digest(item.text);
}

// The bar's strip belongs to no row, even while the bar is hidden and the rows are drawn across it.
void CComboBoxList::HoverAt(CPoint point) {
  TrackHover(point.x < GetRect().right - bar_thickness_ ? point : GetRect().BottomRight());
}

int CComboBoxList::OnControlMouseMove(UINT, CPoint point) {
  HoverAt(point);
  return !items_.empty();
}

int CComboBoxList::OnControlLButtonDown(UINT, CPoint) {
  SelectRow(items_.hover());
  return 0;
}

int CComboBoxList::OnControlLButtonUp(UINT, CPoint) {
  if (items_.selected() != kNoItem) {
    Notify(NOTIFY_CLICK, items_.selected(), NOTIFY_LIST_PICK);
  }
  return 0;
}

int CComboBoxList::OnControlScroll(int, UINT down, CPoint point) {
  if (ContentHeight() <= GetRect().Height()) {
    return 0;
  }
  ScrollByWheel(down, kBarRowsPerNotch);
  HoverAt(point);
  return 1;
}

}  // namespace Vok
