// A parent may be a control or a window, and this is the lowest layer that knows both.
#include <vok/control.h>
#include <vok/detail/parent_link.h>
#include <vok/window.h>

namespace Vok::detail {

ParentLink::ParentLink(VObject* parent)
    : parent_(parent), control_(dynamic_cast<VControl*>(parent)) {
  if (control_) {
    watch_ = control_->Watch();
    watched_ = true;
  } else if (const auto* window = dynamic_cast<VWindow*>(parent)) {
    watch_ = window->Watch();
    watched_ = true;
  }
}

}  // namespace Vok::detail
