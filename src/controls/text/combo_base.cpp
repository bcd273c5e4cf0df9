#include <vok/detail/combo_base.h>

#include "controls/text/combo_window.h"
#include "core/control_window.h"
#include "core/popup_style.h"
#include "core/text_style.h"

namespace Vok::detail {
namespace {

constexpr UINT kOwnClickId = 9;
constexpr int kDropDownGap = 2;
constexpr int kBackImageBorder = 6;

}  // namespace

ComboBase::ComboBase(VObject* parent, UINT id, CRect rect, int visible, int enabled)
    : ButtonBase(parent, id, rect, L"", visible, enabled) {
  hand_cursor_ = false;
}

ComboBase::~ComboBase() = default;

int ComboBase::InsertItem(int index, LPCWSTR text, LONG_PTR data, LPCWSTR icon,
                          Gdiplus::Color color) {
  const Guard guard(items_.lock());
  if (index != kNoItem && !items_.Has(index)) {
    return kNoItem;
  }
  items_.Insert(index == kNoItem ? items_.size() : index, {text, icon, color, data});
  return items_.size() - 1;
}

int ComboBase::DeleteItem(int index) {
  const Guard guard(items_.lock());
  const int selected = items_.selected();
  const bool erased = items_.Erase(index);
  items_.Select(selected);
  return erased || index == kNoItem;
}

int ComboBase::DelAllItems() {
  items_.Clear();
  return SetCurSel(kNoItem);
}

int ComboBase::SetItemText(int index, LPCWSTR text) {
  if (!items_.Has(index)) {
    return 0;
  }
  if (items_.Get(index, &ComboItem::text) != CString(text)) {
    items_.Set(index, &ComboItem::text, text);
    index == GetCurSel() ? SetTitle(CString(text)) : Repaint();
  }
  return 1;
}

int ComboBase::SetCurSel(int index) {
  if (index != kNoItem && !items_.Has(index)) {
    return 0;
  }
  items_.Select(index);
  SetTitle(items_.Get(index, &ComboItem::text));
  return 1;
}

int ComboBase::SelectData(LONG_PTR data) {
  const int index = FindData(data);
  return index != kNoItem && SetCurSel(index);
}

int ComboBase::SetBackImage(LPCWSTR file) {
  back_file_ = file;
  return 1;
}

int ComboBase::SetBackImage(UINT resource_id, CString resource_type) {
  back_resource_ = resource_id;
  back_resource_type_ = resource_type;
  return 1;
}

void ComboBase::SetScrollResID(UINT vertical, UINT horizontal) {
  vertical_scroll_image_ = vertical;
  horizontal_scroll_image_ = horizontal;
}

detail::TextStyle ComboBase::FaceStyle(int column) const {
  return detail::TextStyle(*this).Color(column == kDisabled ? kDisabledText : text_color_);
}

int ComboBase::OnControlLButtonDown(UINT, CPoint point) {
  return enabled_ && Contains(point) && ShowState(state_.Press());
}

int ComboBase::OnControlLButtonUp(UINT, CPoint point) {
  if (!enabled_) {
    return 0;
  }
  const bool inside = Contains(point);
  const int changed = ShowState(state_.Release(inside));
  if (inside) {
    OnMessage(kOwnClickId, NOTIFY_CLICK, 0, 0);
  }
  return changed;
}

LRESULT ComboBase::OnMessage(UINT id, UINT code, WPARAM wparam, LPARAM lparam) {
  const ControlPin pin(this);
  if (code == NOTIFY_CLICK && id == kOwnClickId) {
    const bool only_closes = ClickOnlyCloses();
    drop_down_.reset();
    if (only_closes) {
      return 0;
    }
    OpenDropDown();
  } else if (code == NOTIFY_CLICK) {
    if (lparam != NOTIFY_LIST_PICK) {
      return 0;
    }
    SetCurSel(static_cast<int>(wparam));
    Notify(NOTIFY_CLICK, wparam);
  }
  RepaintCached();
  return 0;
}

bool ComboBase::IsDroppedDown() const {
  return drop_down_ && drop_down_->GetSafeHwnd();
}

void ComboBase::OpenDropDown() {
  const HWND parent = WindowOf(*this);
  if (!parent) {
    return;
  }
  const CRect face = GetRect();
  CPoint corner(face.left, face.bottom + kDropDownGap);
  ClientToScreen(parent, &corner);

  drop_down_ = std::make_unique<CComboBoxWnd>(this);
  drop_down_->SetScrollResID(vertical_scroll_image_, horizontal_scroll_image_);
  // The host's window is deactivated in here, and may answer that in any way.
  if (!drop_down_->Create(parent, L"ComboWnd", kShownPopupStyle, WS_EX_TOOLWINDOW,
                          CRect(corner, CSize(face.Width(), DropDownHeight(items_.size()))))) {
    return;
  }
  if (!back_file_.IsEmpty() || back_resource_ != 0) {
    drop_down_->SetBackMode(BACK_MODE_FRAME, kBackImageBorder);
    back_file_.IsEmpty() ? drop_down_->LoadBKImage(back_resource_, back_resource_type_)
                         : drop_down_->LoadBKImage(back_file_);
  }
  if (CComboBoxList* list = drop_down_->list()) {
    FillDropDown(*list);
  }
  drop_down_->ShowWindow(SW_SHOW);
}

void ComboBase::FillDropDown(CComboBoxList& list) const {
  std::vector<ComboItem> items;
  items_.ForEach([&](const ComboItem& item, int) { items.push_back(item); });
  for (const ComboItem& item : items) {
    list.AddItem(item.text, item.data, item.icon, item.color);
  }
  list.SetTextColor(text_color_);
  list.SetFont(face_, font_size_, font_style_);
  list.SetAlignment(horizontal_alignment_);
  list.UpdateControl(1, 0);
}

}  // namespace Vok::detail
