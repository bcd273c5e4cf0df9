// VTabCtrl: its tabs, their layout and their pages.
#include <vok/paint_manager.h>
#include <vok/text/tab_ctrl.h>

#include <algorithm>

#include "core/control_factory.h"

namespace Vok {
namespace {

using detail::ControlPin;

constexpr int kDefaultFrames = 3;

// The child of `parent` that is `control` or has it somewhere inside; null when there is none.
const VControl* ChildHolding(const VObject* parent, const VControl* control) {
  while (control && control->GetParantObject() != parent) {
    control = dynamic_cast<const VControl*>(control->GetParantObject());
  }
  return control;
}

}  // namespace

VTabLayout::VTabLayout(VObject* parent, UINT id, CRect rect, int visible)
    : VPanel(parent, id, rect, visible) {
  image_count_ = 1;
  run_timer_ = 1;
}

int VTabLayout::OnCheckMouseResponse(UINT, CPoint point) {
  for (VControl* child : children_.controls.Walk()) {
    if (child->PtInRect(point)) {
      return 1;
    }
  }
  return 0;
}

VTabCtrl::VTabCtrl(VObject* parent, UINT id, CRect rect, int visible, int enabled)
    : VControlFont(parent, id, rect, L"", visible, enabled, 1) {
  image_count_ = kDefaultFrames;
}

LRESULT VTabCtrl::OnBaseMessage(UINT id, UINT code, WPARAM wparam, LPARAM lparam) {
  const ControlPin pin(this);
  return OnMessage(id, code, wparam, lparam);
}

LRESULT VTabCtrl::OnMessage(UINT id, UINT code, WPARAM wparam, LPARAM lparam) {
  return ForwardToParent(id, code, wparam, lparam);
}

LRESULT VTabCtrl::OnControlUpdate(CRect rect, int erase, VControl* control) {
  if (control && erase) {
    control->SetUpdate(0, 0);
  }
  UpdateControl(rect, 0, 0);
  return 0;
}

LRESULT VTabCtrl::OnWindowMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  for (VControl* page : children_.controls.Walk()) {
    if (page->IsVisible() && page->OnWindowMessage(message, wparam, lparam)) {
      return 1;
    }
  }
  return 0;
}

VControl* VTabCtrl::CreatePanel(LPCWSTR class_name, UINT id, CRect rect) {
  if (CString(class_name) != L"VTabLayout") {
    return nullptr;
  }
  return Adopt(new VTabLayout(this, id, rect, 1), GetManager(), kControlList, children_);
}

// The host may have removed the page, or put another one into the record.
VControl* VTabCtrl::PageOf(int index) const {
  VControl* page = Has(index) ? tabs_[index].info.page : nullptr;
  return page && (page == tabs_[index].page.get() || children_.controls.Contains(page)) ? page
                                                                                        : nullptr;
}

int VTabCtrl::InsertItem(UINT id, CString text, CString image, VControl* page, int frames,
                         int width) {
  const auto strip = detail::ImageStrip::FromSkin(image, frames == -1 ? kDefaultFrames : frames);
  if (width < 1) {
    width = strip ? strip.frame_width() : default_item_width_;
  }
  TabItemInfo info;
  info.image = strip.image();
  info.frame_width = strip.frame_width();
  info.frame_height = strip.height();
  info.frame_count = frames == -1 ? kDefaultFrames : std::max(frames, 1);
  info.text = text;
  info.id = id;
  info.page = page;
  tabs_.push_back({info, strip, page, width});

  const ControlPin pin(this);
  LayOut(true);
  FitItems(1);
  ShowPages(PageOf(selection_));
  Repaint();
  return 1;
}

void VTabCtrl::DeleteItem(int index) {
  if (!Has(index)) {
    return;
  }
  const ControlPin pin(this);
  EndSlide();
  VControl* page = PageOf(index);
  tabs_.erase(tabs_.begin() + index);
  if (page) {
    RemoveControl(page);
  }
  FitItems(0);
  RefreshItems();
}

int VTabCtrl::SetItemText(int index, CString text) {
  if (Has(index)) {
    tabs_[index].info.text = text;
  }
  return Has(index);
}

void VTabCtrl::SetItemVisible(int index, int visible) {
  if (Has(index)) {
    tabs_[index].info.visible = visible;
    RefreshItems();
  }
}

int VTabCtrl::SetSelectItem(int index) {
  const int before = selection_;
  if (index == before || !Has(index)) {
    return before;
  }
  const ControlPin pin(this);
  previous_ = std::exchange(selection_, index);
  hover_ = -1;
  Notify(NOTIFY_PRESS, index);
  ShowPages(PageOf(selection_));
  StartSlide();
  RepaintCached();
  return before;
}

void VTabCtrl::ShowPages(VControl* shown) {
  const ControlPin pin(this);
  for (int index = 0; index < GetItemCount(); ++index) {
    if (VControl* page = PageOf(index)) {
      page->SetVisible(page == shown);
    }
  }
  // An editor on a page that has gone must not keep the keyboard and the caret.
  PaintManager* manager = GetManager();
  const VControl* page = manager ? ChildHolding(this, manager->GetFocusControl()) : nullptr;
  if (page && !page->IsVisible()) {
    manager->SetFocusControl(nullptr);
  }
}

void VTabCtrl::SetTabCtrlVisible(int visible) {
  EndSlide();
  ShowPages(visible ? PageOf(selection_) : nullptr);
}

void VTabCtrl::SetControlVisible(int visible) {
  VControlFont::SetControlVisible(visible);
  SetTabCtrlVisible(visible);
}

void VTabCtrl::SetControlRect(CRect rect) {
  VControlFont::SetControlRect(rect);
  FitItems(0);
  RefreshItems();
}

void VTabCtrl::SetLeftRightPading(int left, int right) {
  padding_.left = left;
  padding_.right = right;
}

void VTabCtrl::SetTopBottomPading(int top, int bottom) {
  padding_.top = top;
  padding_.bottom = bottom;
}

void VTabCtrl::SetItemWidth(int maximum, int minimum, int refresh) {
  width_limits_ = {maximum, minimum};
  Fit(item_width_, width_limits_, GetRect().Width() - padding_.left - padding_.right, refresh);
}

void VTabCtrl::SetItemHeight(int maximum, int minimum, int refresh) {
  height_limits_ = {maximum, minimum};
  Fit(row_height_, height_limits_, GetRect().Height() - padding_.top - padding_.bottom, refresh);
}

void VTabCtrl::Fit(int& size, Limits limits, int room, int refresh) {
  if (tabs_.empty()) {
    return;
  }
  int fitted = limits.maximum;
  if (limits.minimum > 0) {
    const int share = room / GetItemCount();
    fitted = share < limits.minimum ? limits.minimum : std::min(share, limits.maximum);
  }
  if (std::exchange(size, fitted) != fitted && refresh) {
    RefreshItems();
  }
}

void VTabCtrl::FitItems(int refresh) {
  if (IsVertical()) {
    SetItemHeight(height_limits_.maximum, height_limits_.minimum, refresh);
  } else {
    SetItemWidth(width_limits_.maximum, width_limits_.minimum, refresh);
  }
}

void VTabCtrl::RefreshItems() {
  const ControlPin pin(this);
  LayOut(false);
  if (selection_ >= GetItemCount()) {
    selection_ = GetItemCount() - 1;
    while (selection_ >= 0 && !GetItemVisible(selection_)) {
      --selection_;
    }
  }
  if (!Has(hover_)) {
    hover_ = -1;
  }
  ShowPages(PageOf(selection_));
  Repaint();
}

// The layout that follows an insertion has no gaps between vertical tabs, and puts each badge on
// its tab. The usual one places badges by index, whatever is hidden or lies between the tabs.
void VTabCtrl::LayOut(bool inserting) {
  const auto fill_in = [](int& size, int value) { size = size != 0 ? size : value; };
  const bool vertical = IsVertical();
  CPoint at = GetRect().TopLeft() + padding_.TopLeft();
  separator_rects_.assign(std::max(GetItemCount() - 1, 0), CRect());

  for (int index = 0; index < GetItemCount(); ++index) {
    TabItemInfo& item = tabs_[index].info;
    if (inserting) {
      item.badge_state = kBadgeNormal;
    }
    if (!item.visible) {
      item.rect = item.badge_rect = CRect();
      continue;
    }
    int& width = vertical ? column_width_ : item_width_;
    fill_in(width, item.rect.Width());
    fill_in(width, tabs_[index].width);
    fill_in(vertical ? row_height_ : strip_height_, item.frame_height);
    item.rect = CRect(at, CSize(width, strip_height_));

    if (badge_image_) {
      const CPoint by_index = vertical ? CPoint(padding_.left, padding_.top + index * row_height_)
                                       : CPoint(padding_.left + index * width, 0);
      item.badge_rect = BadgeRect(inserting ? ToLocal(at) : by_index,
                                  {width, vertical ? row_height_ : strip_height_});
    }
    at += vertical ? CSize(0, strip_height_ + (inserting ? 0 : 1)) : CSize(width, 0);
    if (separator_image_ && Has(index + 1)) {
      separator_rects_[index] = CRect(at, separator_size_);
      at += vertical ? CSize(0, separator_size_.cy) : CSize(separator_size_.cx, 0);
    }
  }
}

CRect VTabCtrl::BadgeRect(CPoint corner, CSize tab) const {
  constexpr int kFirstRuleMode = 2;
  constexpr int kMargin = 3;
  const CPoint within = badge_mode_ < kFirstRuleMode
                            ? CPoint(tab.cx - badge_size_.cx - kMargin, 2 * kMargin)
                            : CPoint(PositionItem2Value(badge_x_, 0, tab.cx),
                                     PositionItem2Value(badge_y_, 0, tab.cy) + kMargin);
  return {corner + within, badge_size_};
}

}  // namespace Vok
