#include "core/control_tree.h"

#include <vok/paint_manager.h>

#include <algorithm>
#include <utility>
#include <vector>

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

/// The parts of `rect` that lie outside `inner`: the bands above and below it, and those to its
/// left and right between them.
std::vector<CRect> PartsOutside(const CRect& rect, const CRect& inner) {
  std::vector<CRect> parts;
  const CRect inside = rect & inner;
  if (inside.IsRectEmpty()) {
    parts.push_back(rect);
  } else {
    parts = {{rect.left, rect.top, rect.right, inside.top},
             {rect.left, inside.bottom, rect.right, rect.bottom},
             {rect.left, inside.top, inside.left, inside.bottom},
             {inside.right, inside.top, rect.right, inside.bottom}};
  }
  std::erase_if(parts, [](const CRect& part) { return part.IsRectEmpty(); });
  return parts;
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

void ControlTree::InvalidateOutside(const VControl& control, const CRect& rect, int erase) {
  if (PaintManager* manager = control.GetManager()) {
    for (const CRect& part : PartsOutside(rect, control.GetRect())) {
      manager->InvalidateRect(part, erase);
    }
  }
}

void ControlTree::InvalidateOverhang(const VControl& control, int erase) {
  for (const ControlList* list : {&control.children_.areas, &control.children_.controls}) {
    for (VControl* child : list->Walk()) {
      if (child->IsVisible()) {
        InvalidateOutside(control, child->GetRect(), erase);
        InvalidateOverhang(*child, erase);
      }
    }
  }
}

CRect ControlTree::CoverStale(const Children& children, CRect paint) {
  for (CRect before; before != paint;) {
    before = paint;
    AddStale(children, paint);
  }
  return paint;
}

void ControlTree::AddStale(const Children& children, CRect& paint) {
  for (const ControlList* list : {&children.areas, &children.controls}) {
    for (VControl* child : list->Walk()) {
      const CRect rect = child->GetRect();
      if (!child->IsVisible() || !Meet(rect, paint)) {
        continue;
      }
      if (!child->GetUpdate() && !child->draws_directly_) {
        paint = paint | rect;
      }
      AddStale(child->children_, paint);
    }
  }
}

}  // namespace Vok::detail
