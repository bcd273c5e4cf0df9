/*
 * Collects reports from the item picture's audit hook as lines of text, and compares partial
 * repaints with full ones. ReachTest::Run drives both: it performs a step, asks the control to
 * repaint, and lets ExpectFresh check the pixels and the collected strays.
 */
#include "support/reach_audit.h"

#include <vok/control.h>

#include <sstream>
#include <typeinfo>

#include "support/printers.h"

namespace Vok::test {

ReachAudit::ReachAudit() {
  detail::ItemPicture::AuditReaches([this](const detail::ItemPicture::Stray& stray) {
    ++audited_;
    // Reports also come for items that stayed inside their reach. They count as audited but leave
    // no line.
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

void ReachTest::ExpectFresh(const std::string& step) {
  // Must come before CaptureFresh, which renders every control again and would wipe out the
  // leftovers looked for here.
  const Screenshot partial = window.Capture();
  EXPECT_EQ(window.CaptureFresh().Difference(partial), CRect()) << step;
  for (const std::string& stray : audit.TakeStrays()) {
    ADD_FAILURE() << step << ": " << stray;
  }
}

void ReachTest::Run(const std::string& setup, std::span<const Step> steps) {
  const auto repaint = [&] {
    if (made_) {
      made_->UpdateControl(1, 0);
    }
  };
  repaint();
  ExpectFresh(setup + ", first paint");
  for (const Step& step : steps) {
    ReportProgress();
    step.act();
    repaint();
    ExpectFresh(setup + ", " + step.name);
  }
  // No repaint is requested here, so the control must itself invalidate whatever changes when the
  // pointer leaves.
  mouse.Leave();
  ExpectFresh(setup + ", after the pointer left");
}

}  // namespace Vok::test
