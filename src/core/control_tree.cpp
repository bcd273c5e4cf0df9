#include "core/control_tree.h"

#include <vok/paint_manager.h>

#include <algorithm>
#include <utility>
#include <vector>

#include <vok/panel.h>

#include "core/drawing.h"
#include "platform/module.h"

namespace Vok::detail {
namespace {

constexpr wchar_t kJanitorClass[] = L"VokJanitor";
constexpr UINT kDestroyDeferred = WM_USER;

// A message-only window. Its posted message runs when the stack has unwound to a message loop,
// which is the first moment at which no member function of a deleted control can still be running.
HWND janitor = nullptr;
DWORD janitor_thread = 0;
std::vector<VControl*> deferred;

void WakeJanitor() {
  if (janitor) {
    PostMessageW(janitor, kDestroyDeferred, 0, 0);
  }
}

}  // namespace

const Lock& ControlTree::lock() {
  static const Lock tree_lock;
  return tree_lock;
}

void ControlTree::Start() {
  if (janitor) {
    return;
  }
  struct Janitor {
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
      if (message == kDestroyDeferred) {
        DestroyDeferred();
      }
      return DefWindowProcW(window, message, wparam, lparam);
    }
  };
  WNDCLASSW window_class{};
  window_class.lpfnWndProc = Janitor::Proc;
  window_class.hInstance = LibraryModule();
  window_class.lpszClassName = kJanitorClass;
  RegisterClassW(&window_class);
  janitor = CreateWindowExW(0, kJanitorClass, nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                            LibraryModule(), nullptr);
  janitor_thread = GetCurrentThreadId();
}

void ControlTree::Stop() {
  DestroyDeferred();
  DestroyWindow(std::exchange(janitor, nullptr));
  UnregisterClassW(kJanitorClass, LibraryModule());
}

void ControlTree::Unpin(VControl& control) {
  if (--control.pins_ == 0 && control.deleted_) {
    WakeJanitor();
  }
}

void ControlTree::Retire(VControl& control) {
  const Guard guard(lock());
  control.lifetime_.End();
  control.parent_ = {};
  for (ControlList* list : {&control.children_.areas, &control.children_.controls}) {
    for (VControl* child : list->controls_) {
      if (child) {
        Retire(*child);
      }
    }
  }
}

void ControlTree::Delete(VControl* control) {
  {
    const Guard guard(lock());
    Retire(*control);
    const bool foreign_thread = janitor && GetCurrentThreadId() != janitor_thread;
    if (control->pins_ > 0 || foreign_thread) {
      control->deleted_ = true;
      deferred.push_back(control);
      WakeJanitor();
      return;
    }
  }
  Destroy(control);
}

void ControlTree::Destroy(VControl* control) {
  void* storage = dynamic_cast<void*>(control);
  control->~VControl();
  ::operator delete(storage);
}

void ControlTree::DestroyDeferred() {
  // One at a time: a destructor may defer further controls.
  const auto take_unpinned = []() -> VControl* {
    const Guard guard(lock());
    const auto found = std::ranges::find(deferred, 0, &VControl::pins_);
    if (found == deferred.end()) {
      return nullptr;
    }
    VControl* control = *found;
    deferred.erase(found);
    return control;
  };
  while (VControl* control = take_unpinned()) {
    Destroy(control);
  }
}

ControlWalk ControlTree::PinWithAncestors(const WeakPtr<VControl>& control) {
  const Guard guard(lock());
  std::vector<VControl*> chain;
  for (VControl* link = control.get(); link; link = link->parent_.control()) {
    if (IsRetired(*link)) {
      return {};
    }
    chain.push_back(link);
  }
  return ControlWalk(chain);
}

void ControlTree::MarkAboveAncestors(VControl& control, const CRect& rect) {
  const ControlWalk chain = PinWithAncestors(&control);
  const VControl* branch = nullptr;
  for (VControl* link : chain) {
    if (branch) {
      link->children_.MarkAbove(branch, rect, 0);
    }
    branch = link;
  }
  const PaintManager* manager = nullptr;
  if (branch) {
    const Guard guard(lock());
    if (branch->parent_.get() && !branch->parent_.control()) {
      manager = branch->GetManager();
    }
  }
  if (manager) {
    manager->MarkAbove(branch, rect);
  }
}

CRect ControlTree::Extent(const VControl& control) {
  const Guard guard(lock());
  return ExtentLocked(control);
}

CRect ControlTree::ExtentLocked(const VControl& control) {
  if (control.extent_known_ && control.extent_visible_ == control.visible_) {
    return control.extent_;
  }
  if (control.extent_known_) {
    ForgetLocked(const_cast<VControl&>(control), false);
  }
  CRect extent;
  bool contained = true;
  const int visible = control.visible_;
  if (visible && !control.rect_.IsRectEmpty()) {
    extent = control.rect_;
    ForEachDrawn(control.children_, &control, [&](VControl& child) {
      const CRect reach = ExtentLocked(child);
      extent |= reach;
      contained = contained && child.contained_ && (reach & control.rect_) == reach;
    });
  }
  control.extent_ = extent;
  control.extent_visible_ = visible;
  control.contained_ = contained;
  control.extent_known_ = true;
  return extent;
}

void ControlTree::ForgetExtent(VControl& control, bool keep_drawn) {
  const Guard guard(lock());
  ForgetLocked(control, keep_drawn);
}

void ControlTree::ForgetLocked(VControl& control, bool keep_drawn) {
  // A forgotten extent has forgotten ones above it, so the walk ends at the first of those.
  for (VControl* link = &control; link && link->extent_known_; link = link->parent_.control()) {
    if (keep_drawn) {
      link->drawn_extent_ |= link->extent_;
    }
    link->extent_known_ = false;
  }
}

CRect ControlTree::ExtentBeforeAct(VControl& control) {
  const Guard guard(lock());
  return ExtentLocked(control) | std::exchange(control.drawn_extent_, CRect());
}

void ControlTree::NoteVisibility(VControl& control) {
  const Guard guard(lock());
  if (control.extent_known_ && control.extent_visible_ != control.visible_) {
    ForgetLocked(control, false);
  }
}

bool ControlTree::DrawsChildren(const VControl& control) {
  const auto* panel = dynamic_cast<const VPanel*>(&control);
  return !panel || !panel->IsScrolled();
}

// Visits, under the lock, the children that Draw draws: a window draws all of its own, a control
// the areas that meet it and, unless it hides them, its child controls.
template <class Visit>
void ControlTree::ForEachDrawn(const Children& children, const VControl* owner,
                               const Visit& visit) {
  for (VControl* area : children.areas.controls_) {
    if (area && !IsRetired(*area) && (!owner || Meet(area->rect_, owner->rect_))) {
      visit(*area);
    }
  }
  if (children.controls.controls_.empty() || (owner && !DrawsChildren(*owner))) {
    return;
  }
  for (VControl* child : children.controls.controls_) {
    if (child && !IsRetired(*child)) {
      visit(*child);
    }
  }
}

CRect ControlTree::MarkOver(VControl& control, const CRect& rect, DWORD param) {
  CRect own;
  {
    const Guard guard(lock());
    if (!Meet(ExtentLocked(control), rect)) {
      return {};
    }
    own = Meet(control.rect_, rect) ? control.rect_ : CRect();
    // SetUpdate marks what lies over the control, which is all that meets `rect` unless something
    // below reaches past the edges of its parent.
    if (!control.contained_) {
      const auto mark = [&](const auto& self, VControl& below) -> void {
        if (Meet(ExtentLocked(below), rect)) {
          if (Meet(below.rect_, rect)) {
            below.picture_valid_ = 0;
          }
          ForEachDrawn(below.children_, &below, [&](VControl& child) { self(self, child); });
        }
      };
      ForEachDrawn(control.children_, &control, [&](VControl& child) { mark(mark, child); });
    }
  }
  if (!own.IsRectEmpty()) {
    control.SetUpdate(0, param);
  }
  return own;
}

void ControlTree::MarkAllBelow(const Children& children) {
  const Guard guard(lock());
  const auto mark = [](const auto& self, const Children& list) -> void {
    for (const ControlList* each : {&list.areas, &list.controls}) {
      for (VControl* child : each->controls_) {
        if (child) {
          child->picture_valid_ = 0;
          self(self, child->children_);
        }
      }
    }
  };
  mark(mark, children);
}

bool ControlTree::InvalidateWithOverhang(const VControl& control, const CRect& rect, int erase) {
  const CRect inside = control.GetRect();
  if ((rect & inside) == rect) {
    return false;
  }
  // One call for both: each costs a trip to the system, whatever its size.
  if (PaintManager* manager = control.GetManager()) {
    manager->InvalidateRect(rect | inside, erase);
  }
  return true;
}

void ControlTree::FinishAct(VControl& control, const CRect& before, const CRect& after,
                            const CRect& request, int erase) {
  PaintManager* manager = control.GetManager();
  bool in_window = false;
  {
    const Guard guard(lock());
    in_window = control.parent_.get() && !control.parent_.control();
  }
  // The request has marked and invalidated its own area already, so an extent that reaches past
  // it is handled whole, and two that overlap as one: a call is cheaper than one for each part.
  const bool apart = Meet(before, after) == false;
  const CRect extents[] = {apart ? before : before | after, apart ? after : CRect()};
  for (const CRect& extent : extents) {
    if ((extent & request) != extent) {
      MarkAboveAncestors(control, extent);
      if (manager) {
        manager->InvalidateRect(extent, in_window ? FALSE : erase);
      }
    }
  }
}

CRect ControlTree::CoverStale(const Children& children, CRect paint) {
  const Guard guard(lock());
  for (CRect before; before != paint;) {
    before = paint;
    AddStale(children, nullptr, paint);
  }
  return paint;
}

void ControlTree::AddStale(const Children& children, const VControl* owner, CRect& paint) {
  ForEachDrawn(children, owner, [&](VControl& child) {
    if (!Meet(ExtentLocked(child), paint)) {
      return;
    }
    if (!child.picture_valid_ && !child.draws_directly_ && Meet(child.rect_, paint)) {
      paint = paint | child.rect_;
    }
    AddStale(child.children_, &child, paint);
  });
}

}  // namespace Vok::detail
