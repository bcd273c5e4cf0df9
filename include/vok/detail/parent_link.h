#pragma once

#include <vok/detail/lifetime.h>
#include <vok/object.h>

namespace Vok::detail {

/// A pointer to the object that something reports to. It turns null when that object is a control
/// or a window and goes; any other kind has to outlive the link.
class VOK_API ParentLink {
 public:
  ParentLink() = default;
  explicit ParentLink(VObject* parent);

  VObject* get() const { return !watched_ || watch_ ? parent_ : nullptr; }
  /// The parent, if it is a control.
  VControl* control() const { return watch_ ? control_ : nullptr; }

 private:
  VObject* parent_ = nullptr;
  VControl* control_ = nullptr;
  LifeWatch watch_;
  bool watched_ = false;
};

}  // namespace Vok::detail
