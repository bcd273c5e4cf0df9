#include <vok/device/profile_list.h>
#include <vok/manager.h>

#include "controls/common/edit_window.h"
#include "core/cursor.h"
#include "core/drawing.h"
#include "core/ink.h"
#include "core/text_style.h"

namespace Vok {
namespace {

using detail::kNoItem;

constexpr detail::RowShape kShape{.height = 36, .gap = 3, .reserve_bar = true, .smooth = true};
constexpr float kRadius = 6;
constexpr int kIconSize = 20;
constexpr int kIconMargin = 5;
constexpr int kNameLeft = 30;
constexpr int kNameRight = 35;
constexpr int kHaloLeft = 30;  // From the row's right edge.
constexpr int kHaloMargin = 3;
constexpr int kEditLeft = 32;
constexpr int kEditRight = 30;

CRect IconAt(int x, const CRect& row) {
  return RectAt(x, row.top + (row.Height() - kIconSize) / 2, kIconSize, kIconSize);
}

CRect EditIconOf(const CRect& row) {
  return IconAt(row.right - kIconMargin - kIconSize, row);
}

void DrawPlate(detail::Ink& ink, const CRect& rect, Gdiplus::Color border, Gdiplus::Color fill) {
  ink.Rounded(rect, kRadius, border, 1, fill);
}

}  // namespace

ProfileList::ProfileList(VObject* parent, UINT id, CRect rect, int visible, int enabled)
    : RowList(parent, id, rect, visible, kShape) {
  enabled_ = enabled;
}

int ProfileList::SetControlFocus(int focus) {
  RowList::SetControlFocus(focus);
  return 1;
}

int ProfileList::AddItem(CString name, int data, CString icon_file) {
  const int row = InsertRow(kNoItem, {name, data, detail::ImageStrip::FromSkin(icon_file)});
  ScrollToEnd();
  return row;
}

void ProfileList::SetSelectItem(int index) {
  if (items_.Select(index)) {
    Repaint();
  }
}

void ProfileList::SetCurData(int data) {
  items_.SelectFirst(&ProfileItem::data, data);
  Repaint();
}

void ProfileList::GetCurValue(int& data, CString& name) const {
  const detail::Guard guard(items_.lock());
  if (const ProfileItem* item = items_.Selected()) {
    data = item->data;
    name = item->name;
  }
}

void ProfileList::SetScrollPos(int) {
  ScrollToTop();
  Repaint();
}

int ProfileList::OnControlMouseMove(UINT, CPoint point) {
  if (!enabled_) {
    return 0;
  }
  const bool changed_row = TrackHover(point);
  if (changed_row || items_.hover() == kNoItem) {
    over_icon_ = false;
    ShowArrowPointer();
    return 1;
  }
  ShowHandPointer();
  SetAndRepaint(over_icon_, EditIconOf(RowRect(items_.hover())).PtInRect(point));
  return 0;
}

int ProfileList::OnControlLButtonDown(UINT, CPoint point) {
  if (enabled_ && Contains(point)) {
    TrackHover(point);
    const int row = items_.hover();
    if (row != kNoItem) {
      SetSelectItem(row);
    }
    HideEdit(row == kNoItem);
  }
  return enabled_ != 0;
}

int ProfileList::OnControlLButtonUp(UINT, CPoint point) {
  if (!enabled_) {
    return 0;
  }
  if (const int row = items_.hover(); row != kNoItem && Contains(point)) {
    SetSelectItem(row);
    if (const CRect rect = RowRect(row); rect.PtInRect(point)) {
      Notify(EditIconOf(rect).PtInRect(point) ? NOTIFY_SUB_ITEM : NOTIFY_CLICK, 0, row);
    }
  }
  return 1;
}

void ProfileList::DrawRow(detail::Ink& ink, const detail::TextStyle& text, const ProfileItem& item,
                          int row, const CRect& rect) const {
  const bool editing = row == editing_row();
  const bool selected = row == items_.selected();
  const bool hovered = row == items_.hover();
  const bool icon_lit = over_icon_ && items_.hover() != kNoItem;
  const Gdiplus::Color normal = Manager::GetNormalColor();

  if (editing || selected) {
    DrawPlate(ink, rect, Manager::GetDownColor(), normal);
  } else {
    const Gdiplus::Color color = hovered ? Manager::GetHoverColor() : normal;
    DrawPlate(ink, rect, color, color);
  }
  ink.StretchWhole(item.icon, IconAt(kIconMargin, rect));
  if (editing) {
    return;
  }
  if (hovered && icon_lit) {
    const int side = rect.Height() - 2 * kHaloMargin;
    DrawPlate(ink, RectAt(rect.right - kHaloLeft, rect.top + kHaloMargin, side, side),
              Manager::GetDownColor(), normal);
  }
  if (hovered || selected) {
    ink.StretchFrame(image_, icon_lit, EditIconOf(rect));
  }
  ink.Text(text, item.name, CRect(kNameLeft, rect.top, rect.right - kNameRight, rect.bottom));
}

void ProfileList::DescribeRows(detail::Digest& settings) const {
  for (const Gdiplus::Color& color :
       {Manager::GetNormalColor(), Manager::GetHoverColor(), Manager::GetDownColor()}) {
    settings.Add(color.GetValue());
  }
  settings.Add(image_.image()).Add(image_.width()).Add(image_.height()).Add(image_.frames());
}

detail::Digest ProfileList::RowLook(const ProfileItem& item, int row) const {
  const bool icon_lit = over_icon_ && items_.hover() != kNoItem &&
                        (row == items_.hover() || row == items_.selected());
  return detail::Digest(item.name, item.icon.image(), item.icon.width(), item.icon.height(),
                        icon_lit);
}

CRect ProfileList::EditRect(const CRect& row) const {
  const int height = font_size_ == 8 ? 12 : font_size_ + 6;
  const int top = row.top + (row.Height() - height) / 2;
  return {row.left + kEditLeft, top, row.right - kEditRight, top + height};
}

void ProfileList::SetUpEditor(CEditWindow& editor) const {
  editor.SetEditColor(ToColorRef(Manager::GetNormalColor()), ToColorRef(text_color_));
}

bool ProfileList::CommitEdit(ProfileItem& item, const CString& text) const {
  return std::exchange(item.name, text) != text;
}

}  // namespace Vok
