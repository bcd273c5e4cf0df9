// VControl: its state and its place in the tree.
#include <vok/control.h>
#include <vok/paint_manager.h>

#include <algorithm>
#include <string_view>

#include "core/control_tree.h"
#include "core/drawing.h"

namespace Vok {

using detail::ControlPin;
using detail::ControlTree;
using detail::Guard;

VControl::VControl(VObject* parent, UINT id, CRect rect, int visible, int enabled, int response)
    : visible_(visible), enabled_(enabled), responds_(response), id_(id), rect_(rect) {
  ControlTree::Own(*this);
  SetParent(parent);
}

VControl::~VControl() {
  ControlTree::Retire(*this);
  RemoveAllControl();
  if (PaintManager* manager = GetManager()) {
    manager->ForgetRetiredControls();
  }
}

void VControl::operator delete(VControl* control, std::destroying_delete_t) {
  ControlTree::Delete(control);
}

void* VControl::operator new(std::size_t size) {
  return ::operator new(size);
}

void VControl::operator delete(void* storage) {
  ::operator delete(storage);
}

LPCWSTR VControl::GetClassNameW() const {
  return L"VControl";
}

void VControl::InitControl(PaintManager*) {}
int VControl::IsDragDrop() {
  return drag_source_;
}
int VControl::PtInRect(CPoint point) {
  return visible_ && Contains(point);
}
int VControl::IsDraw(CPoint) {
  return 0;
}
void VControl::InitUI(CRect) {}
LRESULT VControl::OnWindowMessage(UINT, WPARAM, LPARAM) {
  return 0;
}
LRESULT VControl::OnMessage(UINT, UINT, WPARAM, LPARAM) {
  return 0;
}
void VControl::SetControlVisible(int visible) {
  visible_ = visible;
  ControlTree::ForgetExtent(*this);
}
void VControl::SetControlWndVisible(int) {}
void VControl::SetControlEnabled(int enabled) {
  enabled_ = enabled;
}
HBITMAP VControl::GetControlDropBitmap() {
  return nullptr;
}
void VControl::OnPositionChange() {}

VObject* VControl::GetParantObject() const {
  const Guard guard(ControlTree::lock());
  return parent_.get();
}

void VControl::SetParent(VObject* parent) {
  const Guard guard(ControlTree::lock());
  parent_ = detail::ParentLink(parent);
}

void VControl::SetManager(PaintManager* manager) {
  manager_ = manager;
  InitControl(manager);
}

detail::ControlWalk VControl::Siblings() const {
  const Guard guard(ControlTree::lock());
  if (const VControl* parent = parent_.control()) {
    return parent->children_.controls.Walk();
  }
  if (const PaintManager* manager = parent_.get() ? GetManager() : nullptr) {
    return manager->children_.controls.Walk();
  }
  return {};
}

int VControl::RemoveControl(VControl* child) {
  const ControlPin pin(this);
  if (PaintManager* manager = GetManager(); manager && manager->GetFocusControl() == child) {
    manager->SetFocusControl(nullptr);
  }
  if (children_.controls.Contains(child)) {
    if (child->IsVisible()) {
      const CRect extent = ControlTree::ExtentBeforeAct(*child);
      const CRect rect = child->GetRect();
      OnControlUpdate(rect, 1, child);
      ControlTree::FinishAct(*child, extent, CRect(), rect, 1);
    }
    children_.controls.Remove(child);
  }
  return 0;
}

void VControl::RemoveAllControl() {
  children_.areas.Clear();
  children_.controls.Clear();
}

LRESULT VControl::SendMessageW(UINT code, WPARAM wparam, LPARAM lparam) {
  return ForwardToParent(id_, code, wparam, lparam);
}

LRESULT VControl::ForwardToParent(UINT id, UINT code, WPARAM wparam, LPARAM lparam) {
  const ControlPin pin(this);
  VObject* parent = GetParantObject();
  return parent ? parent->OnBaseMessage(id, code, wparam, lparam) : 0;
}

CRect VControl::GetRect() const {
  const Guard guard(ControlTree::lock());
  return rect_;
}

void VControl::SetControlRect(CRect rect) {
  const Guard guard(ControlTree::lock());
  rect_ = rect;
  ControlTree::ForgetExtent(*this);
}

void VControl::SetRect(CRect rect) {
  const ControlPin pin(this);
  const CRect extent = ControlTree::ExtentBeforeAct(*this);
  const CRect both = GetRect() | rect;
  SetControlRect(rect);
  ControlTree::ForgetExtent(*this);  // An override may store more than the rectangle.
  // A hidden control makes no request, but its picture holds the backdrop of the old place.
  picture_valid_ = 0;
  UpdateControl(both, 0, 1);
  if (IsVisible()) {
    ControlTree::FinishAct(*this, extent, ControlTree::Extent(*this), both, 1);
  }
}

void VControl::SetRect(int x, int y, int width, int height) {
  SetRect(RectAt(x, y, width, height));
}

CPoint VControl::ToLocal(CPoint point) const {
  const CRect rect = GetRect();
  return {point.x - rect.left, point.y - rect.top};
}

void VControl::SetVisible(int visible, int update) {
  if (visible == visible_) {
    return;
  }
  const ControlPin pin(this);
  const CRect extent = ControlTree::ExtentBeforeAct(*this);
  SetControlVisible(visible);
  ControlTree::ForgetExtent(*this);  // An override may store the flag without the base.
  if (update) {
    UpdateControl(1, 1);
    ControlTree::FinishAct(*this, extent, ControlTree::Extent(*this), GetRect(), 1);
  }
}

int VControl::IsParentVisible() const {
  const Guard guard(ControlTree::lock());
  if (const VControl* parent = parent_.control()) {
    return parent->IsVisible() && parent->IsParentVisible();
  }
  return parent_.get() != nullptr;
}

void VControl::SetEnabled(int enabled) {
  if (enabled != enabled_) {
    const ControlPin pin(this);
    SetControlEnabled(enabled);
    Repaint();
  }
}

HBITMAP VControl::GetDropBitmap() {
  return (hover_child_ ? hover_child_.get() : this)->GetControlDropBitmap();
}

int VControl::SetControlFocus(int focus) {
  if (!focus) {
    for (VControl* child : children_.controls.Walk()) {
      child->SetControlFocus(0);
    }
  }
  return 0;
}

int VControl::IsFocusControl() const {
  PaintManager* manager = GetManager();
  return manager && manager->GetFocusControl() == this;
}

void VControl::SetTooltip(CString text, CRect rect) {
  if (PaintManager* manager = GetManager()) {
    manager->SetTooltip(text, rect);
    manager->SetTooltipCtrlID(static_cast<int>(id_));
  }
}

void VControl::ClearTooltip() {
  if (PaintManager* manager = GetManager()) {
    manager->ClearTooltip();
    manager->SetTooltipCtrlID(0);
  }
}

LONG VControl::SetCursorEx(LPCWSTR name) {
  static const std::pair<std::wstring_view, LPCWSTR> kCursors[] = {
      {L"arrow", IDC_ARROW},   {L"wait", IDC_WAIT}, {L"cross", IDC_CROSS}, {L"sizewe", IDC_SIZEWE},
      {L"sizens", IDC_SIZENS}, {L"hand", IDC_HAND}, {L"help", IDC_HELP},
  };
  for (const auto& [cursor_name, cursor_id] : kCursors) {
    if (name && cursor_name == name) {
      cursor_ = LoadCursorW(nullptr, cursor_id);
    }
  }
  return 0;
}

void VControl::AddVTimer() {
  if (PaintManager* manager = GetManager()) {
    manager->AddVTimer(this);
  }
}

int VControl::PositionItem2Value(const ZK_POSITION_ITEM& item, int lo, int hi) const {
  enum Mode { kFromEdge, kFromCenter, kPercentage };
  const int offset = static_cast<int>(item.value);
  switch (item.mode) {
    case kFromEdge:
      return item.from_far ? hi - offset : lo + offset;
    case kFromCenter:
      return lo + (hi - lo) / 2 + (item.from_far ? -offset : offset);
    case kPercentage:
      return std::min(hi, lo + static_cast<int>(static_cast<float>(hi - lo) * item.value / 100));
    default:
      return 0;
  }
}

}  // namespace Vok
