// The lists that own controls, and the pins that let a host remove a control at any moment.
//
// No lock is ever held while a control or the host is called. A walk copies the list and pins what
// it copied; deleting a pinned control takes it out of its window at once and leaves its
// destructor to a later turn of the message loop.
#pragma once

#include <vok/base.h>
#include <vok/geometry.h>

#include <vector>

namespace Vok {
class VControl;
}

namespace Vok::detail {

/// Keeps a control's memory valid for a scope, whoever deletes it meanwhile.
class VOK_API ControlPin {
 public:
  /// `control` may be null.
  explicit ControlPin(VControl* control);
  ~ControlPin();
  ControlPin(const ControlPin&) = delete;
  ControlPin& operator=(const ControlPin&) = delete;

  /// Null once the control has been deleted.
  VControl* get() const;
  VControl* operator->() const { return control_; }
  explicit operator bool() const { return get() != nullptr; }

 private:
  VControl* control_;
};

/// A pinned copy of a list, for a range-for. Controls deleted during the walk are skipped, and
/// controls added during it are not visited.
class VOK_API ControlWalk {
 public:
  class VOK_API Iterator {
   public:
    Iterator(VControl* const* at, VControl* const* end);
    VControl* operator*() const { return *at_; }
    Iterator& operator++() { return *this = Iterator(at_ + 1, end_); }
    bool operator==(const Iterator&) const = default;

   private:
    VControl* const* at_;
    VControl* const* end_;
  };

  ControlWalk() = default;
  explicit ControlWalk(const std::vector<VControl*>& controls);
  ~ControlWalk();
  ControlWalk(const ControlWalk&) = delete;
  ControlWalk& operator=(const ControlWalk&) = delete;

  Iterator begin() const { return {controls_.data(), controls_.data() + controls_.size()}; }
  Iterator end() const {
    VControl* const* last = controls_.data() + controls_.size();
    return {last, last};
  }

 private:
  std::vector<VControl*> controls_;
};

/// Owns controls in drawing order.
class VOK_API ControlList {
 public:
  ControlList() = default;
  ~ControlList() {
    owner_ = nullptr;  // It is being destroyed too.
    Clear();
  }
  ControlList(const ControlList&) = delete;
  ControlList& operator=(const ControlList&) = delete;

  void Append(VControl* control);
  bool Contains(const VControl* control) const;
  /// Deletes `control` if it is in the list.
  void Remove(VControl* control);
  void Clear();

  ControlWalk Walk() const { return ControlWalk(controls_); }
  /// For hosts. It has room for one more, since a push_back takes no lock and must not move the
  /// elements while the timer thread copies them.
  std::vector<VControl*>& vector();

 private:
  friend class ControlTree;
  void ForgetOwnerExtent() const;

  std::vector<VControl*> controls_;
  VControl* owner_ = nullptr;  // Null in a window's lists.
};

/// The children of a window or a control.
struct VOK_API Children {
  ControlList areas;     ///< Drawn first and never hit.
  ControlList controls;  ///< Drawn over the areas and hit-tested.

  /// Depth first, controls before areas.
  VControl* Find(UINT id) const;
  /// Marks stale every visible child that is drawn after `changed` and meets `rect`, since it has
  /// the old pixels in its cached picture, and so every control below those that meets `rect`
  /// past their edges. Returns the union of `rect` and the children whose own rectangles meet it.
  CRect MarkAbove(const VControl* changed, const CRect& rect, DWORD param) const;
};

}  // namespace Vok::detail
