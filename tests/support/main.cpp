// Runs the tests as a host would, and ends with the line "N passed, N failed".
#include <vok/manager.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <span>
#include <string>

#include "support/leak_checked_test.h"

namespace Vok::test {
namespace {

// 32-bit code may be emulated.
constexpr DWORD kTestTimeLimitMs = sizeof(void*) == 4 ? 240'000 : 60'000;
constexpr int kLeakReruns = 2;

// Never closed: the watchdog waits on it until the process ends.
const HANDLE progress_event = CreateEventW(nullptr, FALSE, FALSE, nullptr);

// Ends the process when a test hangs.
class Watchdog : public testing::EmptyTestEventListener {
 public:
  Watchdog() { CloseHandle(CreateThread(nullptr, 0, Watch, progress_event, 0, nullptr)); }

  void OnTestStart(const testing::TestInfo& /*test*/) override { ReportProgress(); }

 private:
  static DWORD WINAPI Watch(void* progress) {
    while (WaitForSingleObject(progress, kTestTimeLimitMs) == WAIT_OBJECT_0) {
    }
    if (!IsDebuggerPresent()) {
      std::fputs("The test has run out of time.\n", stderr);
      std::fflush(stderr);
      TerminateProcess(GetCurrentProcess(), ERROR_TIMEOUT);
    }
    return 0;
  }
};

// Wine swallows a crash inside a window procedure that it called, and the test would go on.
LONG CALLBACK EndOnCrash(EXCEPTION_POINTERS* exception) {
  const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
  constexpr DWORD kErrorSeverity = 0xC;
  if (record.ExceptionCode >> 28 != kErrorSeverity || IsDebuggerPresent()) {
    return EXCEPTION_CONTINUE_SEARCH;
  }
  std::printf("Crashed with exception %#lx.\n", record.ExceptionCode);
  void* stack[24] = {record.ExceptionAddress};
  const int depth = 1 + CaptureStackBackTrace(1, std::size(stack) - 1, stack + 1, nullptr);
  for (void* address : std::span(stack, depth)) {
    HMODULE module = nullptr;
    char name[MAX_PATH] = "?";
    if (GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, static_cast<char*>(address),
                           &module)) {
      GetModuleFileNameA(module, name, MAX_PATH);
    }
    std::printf("  %s+%#tx\n", name, static_cast<char*>(address) - reinterpret_cast<char*>(module));
  }
  std::fflush(stdout);
  TerminateProcess(GetCurrentProcess(), 1);
  return EXCEPTION_CONTINUE_SEARCH;
}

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

// Tests write the skin files they need, and some need a file to be missing. A run that was stopped
// may have left its files behind.
void EmptySkinFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(std::filesystem::path(std::wstring(GetSkinPath().View())), ignored);
}

int RunTests() {
  EmptySkinFolder();
  testing::UnitTest& tests = *testing::UnitTest::GetInstance();
  tests.listeners().Append(new Watchdog);
  AddVectoredExceptionHandler(TRUE, EndOnCrash);

  // A failure outside any test, in the set-up of a suite for example, counts as one.
  const int failed = RUN_ALL_TESTS() == 0 ? 0 : std::max(tests.failed_test_count(), 1);
  const int passed = tests.successful_test_count();
  const int leaking = RerunLeakSuspects();
  std::printf("%d passed, %d failed\n", passed - leaking, failed + leaking);
  std::fflush(stdout);
  return failed + leaking == 0 ? 0 : 1;
}

}  // namespace

void ReportProgress() {
  SetEvent(progress_event);
}

}  // namespace Vok::test

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  Vok::Manager::SetInstance(GetModuleHandleW(nullptr));
  Vok::Manager::InitGdiplus();
  const int status = Vok::test::RunTests();
  Vok::Manager::UnInitGdiplus();
  return status;
}
