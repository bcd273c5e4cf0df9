// Runs the tests as a host would, and ends with the line "N passed, N failed".
#include <vok/manager.h>

#include <gmock/gmock.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

#include "support/leak_checked_test.h"

namespace Vok::test {
namespace {

constexpr std::chrono::seconds kTestTimeLimit(sizeof(void*) == 4 ? 240 : 60);  // May be emulated.
constexpr int kLeakReruns = 2;

// Ends the process when a test hangs.
class Watchdog : public testing::EmptyTestEventListener {
 public:
  void OnTestStart(const testing::TestInfo& /*test*/) override {
    timer_ = std::jthread([](std::stop_token stop) {
      std::mutex mutex;
      std::unique_lock lock(mutex);
      std::condition_variable_any().wait_for(lock, stop, kTestTimeLimit, [] { return false; });
      if (!stop.stop_requested()) {
        std::puts("The test hangs.");
        std::fflush(stdout);
        TerminateProcess(GetCurrentProcess(), 1);
      }
    });
  }
  void OnTestEnd(const testing::TestInfo& /*test*/) override { timer_ = {}; }

 private:
  std::jthread timer_;
};

// Runs the leak suspects again until they stop leaking. Returns how many tests failed in the end.
int RerunLeakSuspects() {
  int failed = 0;
  for (int rerun = 1; rerun <= kLeakReruns; ++rerun) {
    std::string filter;
    for (const std::string& name : LeakCheckedTest::TakeSuspects()) {
      filter += name + ':';
    }
    if (filter.empty()) {
      break;
    }
    GTEST_FLAG_SET(filter, filter);
    LeakCheckedTest::SetStrict(rerun == kLeakReruns);
    if (RUN_ALL_TESTS() != 0) {
      failed += std::max(testing::UnitTest::GetInstance()->failed_test_count(), 1);
    }
  }
  return failed;
}

int RunTests() {
  testing::UnitTest& tests = *testing::UnitTest::GetInstance();
  tests.listeners().Append(new Watchdog);

  // A failure outside any test, in the set-up of a suite for example, counts as one.
  const int failed = RUN_ALL_TESTS() == 0 ? 0 : std::max(tests.failed_test_count(), 1);
  const int passed = tests.successful_test_count();
  const int leaking = RerunLeakSuspects();
  std::printf("%d passed, %d failed\n", passed - leaking, failed + leaking);
  std::fflush(stdout);
  return failed + leaking == 0 ? 0 : 1;
}

}  // namespace
}  // namespace Vok::test

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  Vok::Manager::SetInstance(GetModuleHandleW(nullptr));
  Vok::Manager::InitGdiplus();
  const int status = Vok::test::RunTests();
  Vok::Manager::UnInitGdiplus();
  return status;
}
