/*
 * Compares the number of GDI objects at the end of a fixture's life with the number at its start.
 * Depending on a flag shared by the whole process, a rise either fails the test or puts its name
 * on a shared list, which the caller of TakeSuspects empties.
 */
#include "support/leak_checked_test.h"

#include <utility>

namespace Vok::test {
namespace {

std::vector<std::string> suspects;
bool is_strict = false;

}  // namespace

int CountGdiObjects() {
  if (const DWORD count = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS)) {
    return count;
  }
  // Wine always answers 0, but takes the bare index of a slot in its table for a handle.
  constexpr UINT_PTR kFirstSlot = 32;
  constexpr UINT_PTR kLastSlot = 65535;
  int count = 0;
  for (UINT_PTR slot = kFirstSlot; slot <= kLastSlot; ++slot) {
    count += GetObjectType(reinterpret_cast<HGDIOBJ>(slot)) != 0;
  }
  return count;
}

std::vector<std::string> LeakCheckedTest::TakeSuspects() {
  return std::exchange(suspects, {});
}

void LeakCheckedTest::SetStrict(bool strict) {
  is_strict = strict;
}

LeakCheckedTest::~LeakCheckedTest() {
  const int leaked = CountGdiObjects() - objects_before_;
  // A test that has already failed is not judged, so it never becomes a suspect either.
  if (leaked <= 0 || HasFailure()) {
    return;
  }
  if (is_strict) {
    ADD_FAILURE() << "The test leaks " << leaked << " GDI object(s) each time it runs.";
  } else {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    suspects.push_back(std::string(test.test_suite_name()) + '.' + test.name());
  }
}

}  // namespace Vok::test
