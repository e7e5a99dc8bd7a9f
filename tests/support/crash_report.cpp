#include "tests/support/crash_report.h"

#include <csignal>
#include <cstdio>

#include "host/core/win32.h"

namespace lumora::test {
namespace {

TFailProcess Fail = nullptr;
DWORD MainThread = 0;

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
  Fail(reason);
  return EXCEPTION_EXECUTE_HANDLER;
}

LONG WINAPI ReportFault(EXCEPTION_POINTERS* fault) {
  const DWORD code = fault->ExceptionRecord->ExceptionCode;
  const bool fatal = code == EXCEPTION_ACCESS_VIOLATION || code == EXCEPTION_ILLEGAL_INSTRUCTION ||
                     code == EXCEPTION_INT_DIVIDE_BY_ZERO || code == EXCEPTION_STACK_OVERFLOW;
  return fatal ? ReportCrash(fault) : EXCEPTION_CONTINUE_SEARCH;
}

LONG WINAPI ReportUnhandled(EXCEPTION_POINTERS* crash) {
  constexpr DWORD GccThrow = 0x20474343;
  if (crash->ExceptionRecord->ExceptionCode == GccThrow) return EXCEPTION_CONTINUE_EXECUTION;
  return ReportCrash(crash);
}

}  // namespace

void ReportCrashesTo(TFailProcess fail) {
  Fail = fail;
  MainThread = GetCurrentThreadId();
  AddVectoredExceptionHandler(FALSE, ReportFault);
  SetUnhandledExceptionFilter(ReportUnhandled);
  std::signal(SIGABRT, [](int) { Fail("aborted"); });
}

}  // namespace lumora::test
