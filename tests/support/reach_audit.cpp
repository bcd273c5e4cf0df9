#include "support/reach_audit.h"

#include <vok/control.h>

#include <sstream>
#include <typeinfo>

#include "support/printers.h"

namespace Vok::test {

ReachAudit::ReachAudit() {
  detail::ItemPicture::AuditReaches([this](const detail::ItemPicture::Stray& stray) {
    ++audited_;
    if (stray.outside.IsRectEmpty()) {
      return;
    }
    const auto* control = static_cast<const VControl*>(stray.control);
    std::ostringstream line;
    line << typeid(*control).name() << " item " << stray.index << " reaches "
         << testing::PrintToString(stray.reach) << " but draws in "
         << testing::PrintToString(stray.outside);
    strays_.push_back(line.str());
  });
}

ReachAudit::~ReachAudit() {
  detail::ItemPicture::AuditReaches(nullptr);
}

std::vector<std::string> ReachAudit::TakeStrays() {
  return std::exchange(strays_, {});
}

}  // namespace Vok::test
