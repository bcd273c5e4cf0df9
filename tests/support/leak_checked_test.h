#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/printers.h"

namespace Vok::test {

int CountGdiObjects();

/// Restarts the time limit of a test that is long, but not stuck.
void ReportProgress();

/// Fails a test that leaves GDI objects behind, judged after the members of derived fixtures are
/// destroyed.
///
/// The system makes some objects on first use and keeps them, so one rise in the count only makes a
/// test a suspect. Suspects run again after all other tests, and fail if they keep leaking. A test
/// must therefore be able to run more than once in a process.
class LeakCheckedTest : public testing::Test {
 public:
  /// The full names of the tests that have become suspects since the last call.
  static std::vector<std::string> TakeSuspects();
  /// Sets whether a rise in the count fails a test at once.
  static void SetStrict(bool strict);

 protected:
  ~LeakCheckedTest() override;

 private:
  int objects_before_ = CountGdiObjects();
};

}  // namespace Vok::test
