#include <vok/paint_manager.h>
#include <vok/text/list_box.h>

#include "controls/common/edit_window.h"
#include "core/control_window.h"
#include "core/drawing.h"
#include "core/ink.h"
#include "core/text_style.h"

namespace Vok {
namespace {

using detail::kNoItem;

constexpr int kRowHeight = 32;
constexpr int kTextIndent = 10;
constexpr Gdiplus::ARGB kHighlightBorder = 0xFFA0A0A0;
constexpr Gdiplus::ARGB kHoverFill = 0xFFD2D2D2;
constexpr Gdiplus::ARGB kSelectedFill = 0xFFF7F7F7;

constexpr COLORREF kEditBack = 0xD2D2D2;
constexpr int kEditLeft = 60;
constexpr int kEditRight = 10;
constexpr int kEditFrames = 4;
constexpr int kEditCorner = 6;

}  // namespace

VListBox::VListBox(VObject* parent, UINT id, CRect rect, int visible)
    : RowList(parent, id, rect, visible, {.height = kRowHeight, .smooth = true}) {
  edit_enabled_ = 0;
}

int VListBox::PtInRect(CPoint point) {
  const bool has_bar = ViewRect() != GetRect();
  return RowList::PtInRect(point) && (has_bar || point.x < GetRect().right - bar_thickness_);
}

int VListBox::IsDragDrop() {
  return HoverChild() ? RowList::IsDragDrop() : drag_source_;
}

int VListBox::SetImage(LPCWSTR file, int frames) {
  image_count_ = std::max(frames, 1);
  return LoadStrip(image_, file, frames);
}

int VListBox::SetEditImage(LPCWSTR file, int) {
  return LoadStrip(edit_image_, file, kEditFrames);
}

bool VListBox::LoadStrip(detail::ImageStrip& strip, LPCWSTR file, int frames) {
  strip = detail::ImageStrip::FromSkin(file, frames);
  ForgetItems();
  Repaint();
  return static_cast<bool>(strip);
}

int VListBox::SetImageList(VImageList* list) {
  image_list_ = list;
  return 1;
}

int VListBox::InsertString(int index, LPCWSTR text, int image, LONG_PTR data) {
  return InsertRow(index, {text, image, data});
}

int VListBox::DeleteAllItems() {
  ClearRows();
  return 1;
}

int VListBox::ModifyItemString(int index, LPCWSTR text) {
  return items_.Set(index, &ListBoxItem::text, text);
}

int VListBox::SetItemData(int index, LONG_PTR data) {
  return items_.Set(index, &ListBoxItem::data, data);
}

int VListBox::FindString(LPCWSTR text) const {
  return text ? items_.Find(&ListBoxItem::text, text) : kNoItem;
}

int VListBox::SetCurData(LONG_PTR data) {
  const int row = FindItemData(data);
  if (row != kNoItem) {
    SetCurSel(row);
  }
  return row;
}

// The icon keeps its own size, and so may stand out of a low row.
void VListBox::DrawRow(detail::Ink& ink, const detail::TextStyle& text, const ListBoxItem& item,
                       int row, const CRect& rect) const {
  const bool editing = row == editing_row();
  const bool hovered = !editing && row == items_.hover();
  const bool selected = row == items_.selected();
  if (editing || hovered || selected) {
    ink.Box({1, rect.top + 2, rect.right - 2, rect.bottom - 1}, kHighlightBorder,
            hovered ? kHoverFill : kSelectedFill);
  }
  ink.Frame(image_, selected,
            AtCenter(image_.frame_size(), {0, rect.top, kTextIndent, rect.bottom}));
  if (editing) {
    ink.NineSlice(edit_image_, 1, {kTextIndent - 3, rect.top, rect.right - 6, rect.bottom},
                  kEditCorner);
  } else {
    ink.Text(text, item.text, CRect(kTextIndent, rect.top, rect.right, rect.bottom));
  }
}

void VListBox::DescribeRows(detail::Digest& settings) const {
  for (const detail::ImageStrip* strip : {&image_, &edit_image_}) {
    settings.Add(strip->image()).Add(strip->width()).Add(strip->height()).Add(strip->frames());
  }
}

detail::Digest VListBox::RowLook(const ListBoxItem& item, int) const {
  return detail::Digest(item.text);
}

CRect VListBox::EditRect(const CRect& row) const {
  const int height = font_size_ == 8 ? 12 : font_size_ == 16 ? 24 : font_size_ + 6;
  const int lift = font_size_ == 14 || font_size_ == 16 ? 1 : 0;
  const int top = row.top - lift + (row.Height() - height) / 2;
  return {row.left + kEditLeft + (image_list_ ? kTextIndent : 0), top, row.right - kEditRight,
          top + height};
}

void VListBox::SetUpEditor(CEditWindow& editor) const {
  editor.SetEditColor(kEditBack, ToColorRef(text_color_));
}

bool VListBox::CommitEdit(ListBoxItem& item, const CString& text) const {
  return std::exchange(item.text, text) != text;
}

HBITMAP VListBox::GetControlDropBitmap() {
  constexpr int kMargin = 10;
  constexpr int kWidest = 300;
  const int row = items_.hover();
  if (!enabled_ || row == kNoItem || !GetManager()) {
    return nullptr;
  }
  SelectRow(row);
  const int text_width = detail::TextStyle(*this).Size(font_size_ + 2).Measure(GetItemText(row)).cx;
  CRect part = RowRect(row) - GetRect().TopLeft();
  part.right = std::min(kTextIndent + text_width + kMargin, kWidest);
  return DragPictureOf(*this, part);
}

int VListBox::OnControlLButtonDown(UINT, CPoint point) {
  if (!enabled_) {
    return 1;
  }
  TrackHover(point);
  if (const int row = items_.hover(); row != kNoItem) {
    items_.Select(row);
    Notify(NOTIFY_PRESS, row);
    HideEdit(0);
  }
  Repaint();
  return 1;
}

int VListBox::OnControlLButtonUp(UINT, CPoint point) {
  if (const int row = items_.hover(); enabled_ && row != kNoItem && Contains(point)) {
    SelectRow(row);
    Notify(NOTIFY_CLICK, row);
  }
  return 1;
}

int VListBox::OnControlLButtonDblClk(UINT, CPoint point) {
  if (!enabled_ || !Contains(point)) {
    return 0;
  }
  if (const int row = items_.hover(); row != kNoItem && row == RowAt(point)) {
    items_.Select(row);
    Notify(NOTIFY_DBLCLK, row);
    ShowEdit();
    Repaint();
  }
  return 1;
}

int VListBox::OnControlRButtonUp(UINT, CPoint point) {
  if (!enabled_) {
    return 0;
  }
  TrackHover(point);
  SelectRow(items_.hover());
  if (Contains(point)) {
    Notify(NOTIFY_RCLICK, items_.selected());
  }
  return 1;
}

}  // namespace Vok
