#include "tests/support/watchdog.h"

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <thread>

#include "host/core/scope_guard.h"
#include "host/core/win32.h"

namespace lumora::test {
namespace {

constexpr ULONGLONG TestTimeLimitMs = 180'000;

std::atomic<const testing::TestInfo*> RunningTest;
std::atomic<ULONGLONG> LastProgress;
DWORD MainThread;

class TProgressListener : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo& test) override { Note(&test); }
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

LONG WINAPI ReportCrash(EXCEPTION_POINTERS* crash) {
  const EXCEPTION_RECORD& record = *crash->ExceptionRecord;
  MEMORY_BASIC_INFORMATION code{};
  VirtualQuery(record.ExceptionAddress, &code, sizeof code);
  char module[MAX_PATH] = "no module";
  if (code.Type == MEM_IMAGE) {
    GetModuleFileNameA(static_cast<HMODULE>(code.AllocationBase), module, MAX_PATH);
  }
  // An access violation says what it touched: read (0) or written (1), and where.
  const bool access = record.ExceptionCode == EXCEPTION_ACCESS_VIOLATION;
  const char* const thread = GetCurrentThreadId() == MainThread ? "main" : "another";
  char reason[3 * MAX_PATH];
  std::snprintf(
      reason, sizeof reason,
      "crashed: exception %08lX at %p (%s, loaded at %p) on the %s thread, touching %p (%d)",
      record.ExceptionCode, record.ExceptionAddress, module, code.AllocationBase, thread,
      access ? reinterpret_cast<void*>(record.ExceptionInformation[1]) : nullptr,
      access ? static_cast<int>(record.ExceptionInformation[0]) : -1);
  FailProcess(reason);
  return EXCEPTION_EXECUTE_HANDLER;
}

// Wine swallows a fault inside some window procedures, so faults are taken at first sight.
LONG WINAPI ReportFault(EXCEPTION_POINTERS* fault) {
  const DWORD code = fault->ExceptionRecord->ExceptionCode;
  const bool fatal = code == EXCEPTION_ACCESS_VIOLATION || code == EXCEPTION_ILLEGAL_INSTRUCTION ||
                     code == EXCEPTION_INT_DIVIDE_BY_ZERO;
  return fatal ? ReportCrash(fault) : EXCEPTION_CONTINUE_SEARCH;
}

// An uncaught C++ exception must go on to std::terminate, which says what it was.
LONG WINAPI ReportUnhandled(EXCEPTION_POINTERS* crash) {
  constexpr DWORD GccThrow = 0x20474343;
  if (crash->ExceptionRecord->ExceptionCode == GccThrow) return EXCEPTION_CONTINUE_EXECUTION;
  return ReportCrash(crash);
}

void WatchForHang(HANDLE finished) {
  while (WaitForSingleObject(finished, 1000) == WAIT_TIMEOUT) {
    const ULONGLONG deadline = LastProgress + TestTimeLimitMs;
    if (GetTickCount64() > deadline && !IsDebuggerPresent()) FailProcess("hung");
  }
}

}  // namespace

int RunWatchedTests() {
  MainThread = GetCurrentThreadId();
  LastProgress = GetTickCount64();
  testing::UnitTest::GetInstance()->listeners().Append(new TProgressListener);
  AddVectoredExceptionHandler(FALSE, ReportFault);
  SetUnhandledExceptionFilter(ReportUnhandled);
  std::signal(SIGABRT, [](int) { FailProcess("aborted"); });

  // The thread must end by itself: under QEMU, Wine can crash when it kills one at exit.
  HANDLE finished = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  std::thread watcher(WatchForHang, finished);
  const host::TScopeGuard stop([&] {
    SetEvent(finished);
    watcher.join();
    CloseHandle(finished);
  });
  return RUN_ALL_TESTS();
}

}  // namespace lumora::test
