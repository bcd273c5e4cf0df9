/*
 * Holds child controls in a rectangle that may be smaller than their extent, and scrolls them by
 * an offset instead of moving them. The two scroll bars sit in the same child list as the other
 * controls and are told apart by their ids. SetControlRect places the bars, measures the other
 * children and fits the bars to the result. Drawing, mouse points and the wheel then depend on
 * comparing that extent with the panel's own rectangle. Updates from children pass through
 * OnControlUpdate, which also refreshes what lies above them.
 */
#include <vok/panel.h>

#include "core/control_factory.h"
#include "core/control_tree.h"
#include "core/scroll_geometry.h"

namespace Vok {
namespace {

void FitBar(VScroll* bar, int content, int view) {
  if (bar) {
    // Content of 500 in a view of 300 shows the bar; content of exactly 300 hides it.
    bar->SetVisible(view < content);
    bar->SetScrollMaxRange(content);
  }
}

int OffsetOf(const VScroll* bar, int content, int view) {
  return bar ? ScrollOffset(content, view, bar->GetScrollCurrentPos(), bar->GetScrollMaxRange())
             : 0;
}

}  // namespace

VPanel::VPanel(VObject* parent, UINT id, CRect rect, int visible)
    : VControlFont(parent, id, rect, L"", visible, 1, 1),
      vertical_bar_(new CScrollVertical(this, kVerticalScrollId, {}, 1)),
      horizontal_bar_(new CScrollHorizontal(this, kHorizontalScrollId, {}, 1)) {
  // The bars join the list before any other child, so messages and changes of the enabled state
  // reach them as well.
  children_.controls.Append(vertical_bar_.get());
  children_.controls.Append(horizontal_bar_.get());
  double_click_ = 1;
  // The bars were made with empty rectangles and get their places here.
  VPanel::SetControlRect(rect);
}

void VPanel::InitControl(PaintManager* manager) {
  for (VScroll* bar : std::initializer_list<VScroll*>{GetScrollVertical(), GetScrollHorizontal()}) {
    if (bar) {
      // The bars are made in the constructor, so the manager is handed on to them here.
      bar->SetManager(manager);
    }
  }
}

VControl* VPanel::CreateArea(LPCWSTR class_name, UINT id, CRect rect, LPCWSTR title, int visible,
                             int enabled) {
  return CreateControl(kAreaList, this, class_name, id, rect, title, visible, enabled);
}

VControl* VPanel::CreateControl(UINT list, VObject* parent, LPCWSTR class_name, UINT id, CRect rect,
                                LPCWSTR title, int visible, int enabled) {
  // The child joins this panel's lists even when `parent` is another object.
  return Adopt(MakeControl(kPanelFactory, class_name, {parent, id, rect, title, visible, enabled}),
               GetManager(), list, children_);
}

VControl* VPanel::CreateControl(LPCWSTR class_name, UINT id, CRect rect, LPCWSTR title, int visible,
                                int enabled) {
  return CreateControl(kControlList, this, class_name, id, rect, title, visible, enabled);
}

LRESULT VPanel::OnBaseMessage(UINT id, UINT code, WPARAM wparam, LPARAM lparam) {
  // Keeps the panel in existence until OnMessage returns, as a handler may remove it.
  const detail::ControlPin pin(this);
  return OnMessage(id, code, wparam, lparam);
}

LRESULT VPanel::OnMessage(UINT id, UINT code, WPARAM wparam, LPARAM lparam) {
  return ForwardToParent(id, code, wparam, lparam);
}

LRESULT VPanel::OnControlUpdate(CRect rect, int erase, VControl* control) {
  if (control) {
    if (erase) {
      control->SetUpdate(0, 0);
    }
    // Controls keep cached pictures that include what lies beneath them. Those above the changed
    // child are marked first within this panel, then around its ancestors, before any repaint is
    // asked for.
    children_.MarkAbove(control, rect, 0);
    detail::ControlTree::MarkAboveAncestors(*this, rect);
    // A child that the panel draws past its edges is drawn there again too. So is one that it
    // drew there before it began to scroll, and now draws no longer.
    if (!detail::ControlTree::InvalidateWithOverhang(*this, rect, erase)) {
      InvalidateRect(&rect, erase);
    }
  }
  return 0;
}

LRESULT VPanel::OnWindowMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  for (VControl* child : children_.controls.Walk()) {
    // The first child that takes the message ends the walk, and later ones never see it.
    if (child->OnWindowMessage(message, wparam, lparam)) {
      return 1;
    }
  }
  return 0;
}

int VPanel::IsDragDrop() {
  return HoverChild() ? HoverChild()->IsDragDrop() : 0;
}

void VPanel::DrawControl(HDC&, CRect) {}

int VPanel::DrawSubControls(HDC& dc, CRect paint) {
  // The base class draws the children only while everything fits or scrolling is off. A scrolled
  // panel draws none of them here and returns 1.
  return IsScrolled() ? 1 : VControlFont::DrawSubControls(dc, paint);
}

int VPanel::OnControlKeyDown(UINT, UINT, UINT) {
  return 0;
}

int VPanel::OnControlKeyUp(UINT, UINT, UINT) {
  return 0;
}

void VPanel::SetControlVisible(int visible) {
  VControlFont::SetControlVisible(visible);
  SetControlWndVisible(visible);
}

void VPanel::SetControlEnabled(int enabled) {
  enabled_ = enabled;
  for (VControl* child : children_.controls.Walk()) {
    child->SetEnabled(enabled);
  }
}

void VPanel::SetControlRect(CRect rect) {
  // Has to come first: it stores the new rectangle, whose height FitScrollBar reads below.
  PlaceScrollBars(rect);
  virtual_height_ = virtual_width_ = 0;
  for (VControl* child : children_.controls.Walk()) {
    const UINT id = child->GetControlID();
    // The bars lie along the panel's own edges, so counting them would make the content at least
    // as large as the panel. With the panel's top at 100 and a child's bottom at 450, the virtual
    // height is 350, and a panel 300 high shows its vertical bar.
    if (id != kVerticalScrollId && id != kHorizontalScrollId) {
      virtual_height_ = std::max<int>(virtual_height_, child->GetRect().bottom - rect.top);
      virtual_width_ = std::max<int>(virtual_width_, child->GetRect().right - rect.left);
    }
  }
  FitScrollBar(virtual_height_);
  FitBar(GetScrollHorizontal(), virtual_width_, rect.Width());
  // Whether it scrolls decides whether it draws its children.
  detail::ControlTree::ForgetExtent(*this);
}

void VPanel::SetVirtualHeight(int height) {
  // Lasts until the next SetControlRect, which measures the children afresh.
  virtual_height_ = height;
  detail::ControlTree::ForgetExtent(*this, true);
}

void VPanel::SetVirtualWidth(int width) {
  virtual_width_ = width;
  detail::ControlTree::ForgetExtent(*this, true);
}

void VPanel::SetEnableScroll(int enable) {
  scrolling_ = enable;
  detail::ControlTree::ForgetExtent(*this, true);
}

void VPanel::PlaceScrollBars(const CRect& rect) {
  VControlFont::SetControlRect(rect);
  // A bar stays inside a panel narrower than itself: what it drew outside would never be painted
  // over when it goes.
  if (vertical_bar_) {
    // With left 0, right 5 and a thickness of 8, the bar runs from 0 to 5 and not from -3.
    vertical_bar_->SetRect(
        {std::max(rect.left, rect.right - bar_thickness_), rect.top, rect.right, rect.bottom});
  }
  if (horizontal_bar_) {
    horizontal_bar_->SetRect(
        {rect.left, std::max(rect.top, rect.bottom - bar_thickness_), rect.right, rect.bottom});
  }
}

void VPanel::FitScrollBar(int content_height) {
  FitBar(GetScrollVertical(), content_height, GetRect().Height());
}

int VPanel::VerticalOffset(int content_height) const {
  return OffsetOf(GetScrollVertical(), content_height, GetRect().Height());
}

CRect VPanel::ViewRect() const {
  CRect view = GetRect();
  if (vertical_bar_ && vertical_bar_->IsVisible()) {
    view.right -= bar_thickness_;
  }
  return view;
}

bool VPanel::IsScrolled() const {
  const CRect rect = GetRect();
  // Content that exactly fills the panel does not scroll, and one direction that overflows is
  // enough.
  return scrolling_ && (virtual_height_ > rect.Height() || virtual_width_ > rect.Width());
}

int VPanel::OnMousePointChange(CPoint& point) {
  if (!IsScrolled()) {
    return 0;
  }
  // Children keep their unscrolled rectangles, so the point is shifted into their coordinates in
  // place. At a vertical offset of 120, a point at y 50 becomes 170. An unscrolled panel leaves
  // the point alone and returns 0.
  point.x += OffsetOf(GetScrollHorizontal(), virtual_width_, GetRect().Width());
  point.y += VerticalOffset(virtual_height_);
  return 1;
}

int VPanel::OnControlScroll(int, UINT down, CPoint) {
  if (!scrolling_ || virtual_height_ < GetRect().Height()) {
    return 0;
  }
  ScrollByWheel(down, 1);
  return 1;
}

void VPanel::ScrollByWheel(UINT down, int rows) {
  // Down is a positive number of rows, and any value other than 1 scrolls up. The repaint follows
  // only if the bar reports that it moved, so a wheel turn at either end costs nothing.
  if (vertical_bar_ && vertical_bar_->ScrollRow(down == 1 ? rows : -rows)) {
    Repaint();
    vertical_bar_->UpdateControl(1, 0);
  }
}

}  // namespace Vok
