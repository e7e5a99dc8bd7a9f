#include "tests/support/watchdog.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "host/core/scope_guard.h"
#include "host/core/win32.h"
#include "tests/support/crash_report.h"

namespace lumora::test {
namespace {

constexpr ULONGLONG TestTimeLimitMs = 180'000;

std::atomic<const testing::TestInfo*> RunningTest;
std::atomic<ULONGLONG> LastProgress;

/// Makes the file that the environment's LUMORA_TESTS_BEGUN names, if any: the harness runs a
/// program that failed before it began a test once more, and cannot tell that from what it prints.
void SayThatTestsBegan() {
  static bool said = false;
  const char* const path = std::getenv("LUMORA_TESTS_BEGUN");
  if (said || !path) return;
  said = true;
  const HANDLE file =
      CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
}

class TProgressListener : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo& test) override {
    SayThatTestsBegan();
    Note(&test);
  }
  void OnTestEnd(const testing::TestInfo&) override { Note(nullptr); }

  static void Note(const testing::TestInfo* test) {
    RunningTest = test;
    LastProgress = GetTickCount64();
  }
};

void FailProcess(const char* reason) {
  if (const testing::TestInfo* const test = RunningTest) {
    std::printf("[  FAILED  ] %s.%s %s\n", test->test_suite_name(), test->name(), reason);
  } else {
    std::printf("[  FAILED  ] Outside any test, the program %s\n", reason);
  }
  std::fflush(stdout);
  TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
}

void WatchForHang(HANDLE watching, HANDLE finished) {
  SetEvent(watching);
  while (WaitForSingleObject(finished, 1000) == WAIT_TIMEOUT) {
    const ULONGLONG deadline = LastProgress + TestTimeLimitMs;
    if (GetTickCount64() > deadline && !IsDebuggerPresent()) FailProcess("hung");
  }
}

}  // namespace

int RunWatchedTests() {
  LastProgress = GetTickCount64();
  testing::UnitTest::GetInstance()->listeners().Append(new TProgressListener);
  ReportCrashesTo(FailProcess);

  // The thread must end by itself: under QEMU, Wine can crash when it kills one at exit.
  HANDLE watching = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  HANDLE finished = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  std::thread watcher(WatchForHang, watching, finished);
  const host::TScopeGuard stop([&] {
    SetEvent(finished);
    watcher.join();
    CloseHandle(finished);
    CloseHandle(watching);
  });
  // A new thread frees memory as it starts, and Wine's HeapFree marks a block freed and fills it
  // before it locks the heap: a heap check at the end of a test that ran meanwhile would take that
  // block for one that the test damaged. So the tests begin once the thread is watching.
  WaitForSingleObject(watching, INFINITE);
  return RUN_ALL_TESTS();
}

}  // namespace lumora::test
