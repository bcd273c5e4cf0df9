#include <vok/detail/control_list.h>

#include <algorithm>
#include <span>

#include "core/control_tree.h"
#include "core/drawing.h"

namespace Vok::detail {

ControlPin::ControlPin(VControl* control) : control_(control) {
  if (control_) {
    const Guard guard(ControlTree::lock());
    ControlTree::Pin(*control_);
  }
}

ControlPin::~ControlPin() {
  if (control_) {
    const Guard guard(ControlTree::lock());
    ControlTree::Unpin(*control_);
  }
}

VControl* ControlPin::get() const {
  return control_ && !ControlTree::IsRetired(*control_) ? control_ : nullptr;
}

ControlWalk::Iterator::Iterator(VControl* const* at, VControl* const* end) : at_(at), end_(end) {
  while (at_ != end_ && ControlTree::IsRetired(**at_)) {
    ++at_;
  }
}

ControlWalk::ControlWalk(const std::vector<VControl*>& controls) {
  const Guard guard(ControlTree::lock());
  // The length is read once, since a host appends to its lists without this lock.
  const std::span view(controls);
  controls_.assign(view.begin(), view.end());
  std::erase(controls_, nullptr);
  for (VControl* control : controls_) {
    ControlTree::Pin(*control);
  }
}

ControlWalk::~ControlWalk() {
  if (controls_.empty()) {
    return;
  }
  const Guard guard(ControlTree::lock());
  for (VControl* control : controls_) {
    ControlTree::Unpin(*control);
  }
}

void ControlList::Append(VControl* control) {
  const Guard guard(ControlTree::lock());
  controls_.push_back(control);
  ForgetOwnerExtent();
}

void ControlList::ForgetOwnerExtent() const {
  if (owner_) {
    ControlTree::ForgetExtent(*owner_);
  }
}

std::vector<VControl*>& ControlList::vector() {
  const Guard guard(ControlTree::lock());
  if (controls_.size() == controls_.capacity()) {
    controls_.reserve(2 * controls_.size() + 1);
  }
  ForgetOwnerExtent();  // The host is about to change the list.
  return controls_;
}

bool ControlList::Contains(const VControl* control) const {
  const Guard guard(ControlTree::lock());
  return std::ranges::find(controls_, control) != controls_.end();
}

void ControlList::Remove(VControl* control) {
  {
    const Guard guard(ControlTree::lock());
    if (std::erase(controls_, control) == 0) {
      return;
    }
    ForgetOwnerExtent();
  }
  delete control;
}

void ControlList::Clear() {
  std::vector<VControl*> removed;
  {
    // All leave together, so that no destructor can reach a sibling that is about to go.
    const Guard guard(ControlTree::lock());
    removed.swap(controls_);
    if (!removed.empty()) {
      ForgetOwnerExtent();
    }
    std::erase(removed, nullptr);
    for (VControl* control : removed) {
      ControlTree::Retire(*control);
    }
  }
  for (VControl* control : removed) {
    delete control;
  }
}

VControl* Children::Find(UINT id) const {
  for (const ControlList* list : {&controls, &areas}) {
    for (VControl* child : list->Walk()) {
      if (VControl* found = child->GetControlID() == id ? child : child->GetControl(id)) {
        return found;
      }
    }
  }
  return nullptr;
}

CRect Children::MarkAbove(const VControl* changed, const CRect& rect, DWORD param) const {
  CRect affected = rect;
  bool above = false;
  for (const ControlList* list : {&areas, &controls}) {
    for (VControl* child : list->Walk()) {
      if (above && child->IsVisible()) {
        affected = affected | ControlTree::MarkOver(*child, rect, param);
      }
      above = above || child == changed;
    }
  }
  return affected;
}

}  // namespace Vok::detail
