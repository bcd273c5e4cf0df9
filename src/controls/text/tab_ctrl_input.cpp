// VTabCtrl: the pointer, the tooltips and the keys.
#include <vok/text/tab_ctrl.h>

#include <algorithm>
#include <utility>

namespace Vok {

int VTabCtrl::TabAt(CPoint point) const {
  const auto found = std::ranges::find_if(
      tabs_, [&](const Tab& tab) { return tab.info.visible && tab.info.rect.PtInRect(point); });
  return found != tabs_.end() ? static_cast<int>(found - tabs_.begin()) : -1;
}

int VTabCtrl::PtInTabButton(CPoint point, const TabItemInfo& item) const {
  return item.badge_rect.PtInRect(ToLocal(point));
}

int VTabCtrl::OnCheckMouseResponse(UINT, CPoint point) {
  const CPoint local = ToLocal(point);
  return (IsVertical() ? local.x >= column_width_ : local.y >= strip_height_) || TabAt(point) >= 0;
}

void VTabCtrl::SetTabTooltip(int index, CString text) {
  if (!Has(index) || std::exchange(tooltip_tab_, index) == index) {
    return;
  }
  const VControl* page = PageOf(index);
  if (tabs_[index].info.tooltip || (page && page->GetTooltip().IsEmpty())) {
    SetTooltip(text, tabs_[index].info.rect);
  }
}

void VTabCtrl::ShowHoverTooltip() {
  const TabItemInfo item = tabs_[hover_].info;
  const VControl* page = PageOf(hover_);
  const bool plain_page = page && page->GetTooltip().IsEmpty();
  SetTooltip(item.text, item.rect);
  if (item.tooltip || plain_page) {
    SetTabTooltip(hover_, item.tooltip ? item.text : CString());
  }
}

bool VTabCtrl::TrackBadges(CPoint point) {
  bool changed = false;
  for (Tab& tab : tabs_) {
    const int state = PtInTabButton(point, tab.info) ? kBadgeHover : kBadgeNormal;
    changed |= std::exchange(tab.info.badge_state, state) != state;
  }
  return changed;
}

int VTabCtrl::OnControlMouseMove(UINT, CPoint point) {
  if (!enabled_) {
    return 0;
  }
  const bool inside = Contains(point);
  const int hover = inside ? TabAt(point) : -1;
  bool changed = std::exchange(hover_, hover) != hover;
  if (changed || hover < 0) {
    ClearTooltip();
  } else if (tooltip_on_hover_) {
    ShowHoverTooltip();
  }
  if (!inside) {
    tooltip_tab_ = -1;
  }
  changed |= badge_image_ && TrackBadges(point);
  return ShowState(changed);
}

int VTabCtrl::OnControlLButtonDown(UINT, CPoint point) {
  if (!enabled_) {
    return 0;
  }
  for (int index = 0; badge_image_ && index < GetItemCount(); ++index) {
    if (PtInTabButton(point, tabs_[index].info)) {
      tabs_[index].info.badge_state = kBadgePressed;
      RepaintCached();
      Notify(NOTIFY_SUB_ITEM, index);
      return 1;
    }
  }
  if (!Has(hover_) || !tabs_[hover_].info.rect.PtInRect(point)) {
    return 0;
  }
  SetSelectItem(hover_);
  RepaintCached();
  return 1;
}

int VTabCtrl::OnControlLButtonUp(UINT, CPoint point) {
  if (enabled_ && point.x > 0 && point.y > 0) {
    RepaintCached();
  }
  return 0;
}

int VTabCtrl::OnControlScroll(int bar, UINT down, CPoint point) {
  VControl* page = PageOf(selection_);
  return page && tabs_[selection_].info.rect.PtInRect(point) ? page->OnScroll(bar, down, point) : 0;
}

int VTabCtrl::OnControlKeyDown(UINT key, UINT repeat, UINT modifiers) {
  VControl* page = PageOf(selection_);
  return page ? page->OnKeyDown(key, repeat, modifiers) : 0;
}

int VTabCtrl::OnControlKeyUp(UINT, UINT, UINT) {
  return 0;
}

}  // namespace Vok
