#include "tests/support/crash_report.h"

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "host/core/win32.h"

#include <winternl.h>

namespace lumora::test {
namespace {

// The report of a crash is written without the heap, which the crash may have left locked.
constexpr std::size_t StackText = 24 * (MAX_PATH + 40);

/// Appends "module+offset" of a code address to `text`.
void WriteCode(std::uint64_t address, char* text, std::size_t size) {
  MEMORY_BASIC_INFORMATION code{};
  VirtualQuery(reinterpret_cast<void*>(address), &code, sizeof code);
  char module[MAX_PATH] = "?";
  if (code.Type == MEM_IMAGE) {
    GetModuleFileNameA(static_cast<HMODULE>(code.AllocationBase), module, MAX_PATH);
  }
  const char* const slash = std::strrchr(module, '\\');
  const std::size_t used = std::strlen(text);
  std::snprintf(
      text + used, size - used, "%s+%llx", slash ? slash + 1 : module,
      static_cast<unsigned long long>(address - reinterpret_cast<DWORD64>(code.AllocationBase)));
}

/// Appends a line for each frame of the stack from `context`, innermost first. The innermost is
/// where the thread is, and says "at"; the others are return addresses.
void WriteStack(CONTEXT context, char* text, std::size_t size) {
  const auto line = [&](std::uint64_t address, bool innermost) {
    const std::size_t used = std::strlen(text);
    std::snprintf(text + used, size - used, innermost ? "\n    at " : "\n    ");
    WriteCode(address, text, size);
  };
#ifdef _WIN64
  for (int frame = 0; frame < 24 && context.Rip; ++frame) {
    line(context.Rip, frame == 0);
    DWORD64 base = 0;
    RUNTIME_FUNCTION* const function = RtlLookupFunctionEntry(context.Rip, &base, nullptr);
    if (!function) {  // A leaf function, whose return address is on top of the stack.
      if (IsBadReadPtr(reinterpret_cast<void*>(context.Rsp), sizeof(DWORD64))) break;
      context.Rip = *reinterpret_cast<DWORD64*>(context.Rsp);
      context.Rsp += sizeof(DWORD64);
      continue;
    }
    void* handlerData = nullptr;
    DWORD64 establisher = 0;
    RtlVirtualUnwind(UNW_FLAG_NHANDLER, base, context.Rip, function, &context, &handlerData,
                     &establisher, nullptr);
  }
#else
  line(context.Eip, true);
#endif
}

/// Whether `address` lies in the memory of GDI's handle table.
bool InGdiHandleTable(const void* address) {
  MEMORY_BASIC_INFORMATION table{};
  MEMORY_BASIC_INFORMATION touched{};
  return GdiHandleTable() && VirtualQuery(GdiHandleTable(), &table, sizeof table) &&
         VirtualQuery(address, &touched, sizeof touched) &&
         touched.AllocationBase == table.AllocationBase;
}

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
  const auto* const touched =
      access ? reinterpret_cast<const void*>(record.ExceptionInformation[1]) : nullptr;
  const char* const thread = GetCurrentThreadId() == MainThread ? "main" : "another";
  static char reason[3 * MAX_PATH + StackText];  // Not on a stack that may have overflowed.
  std::snprintf(
      reason, sizeof reason,
      "crashed: exception %08lX at %p (%s, loaded at %p) on the %s thread, touching %p (%d)%s; "
      "the stack:",
      record.ExceptionCode, record.ExceptionAddress, module, code.AllocationBase, thread, touched,
      access ? static_cast<int>(record.ExceptionInformation[0]) : -1,
      access && InGdiHandleTable(touched) ? " in GDI's handle table" : "");
  WriteStack(*crash->ContextRecord, reason, sizeof reason);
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

const void* GdiHandleTable() {
  // The offsets of fields in the system's blocks, which no header of the toolchain names.
  PROCESS_BASIC_INFORMATION process{};
  if (NtQueryInformationProcess(GetCurrentProcess(), ProcessBasicInformation, &process,
                                sizeof process, nullptr) != 0) {
    return nullptr;
  }
  const auto processBlock = reinterpret_cast<std::uintptr_t>(process.PebBaseAddress);
#ifdef _WIN64
  return *reinterpret_cast<const void* const*>(processBlock + 0xF8);
#else
  // Wine gives a 32-bit thread a 64-bit block too, which the 32-bit one names in its GdiBatchCount,
  // and its GDI then reads the table from the 64-bit process block, of the 32-bit address space.
  struct {
    NTSTATUS ExitStatus;
    std::uintptr_t ThreadBlock;
    CLIENT_ID Ids;
    KAFFINITY Processors;
    LONG Priorities[2];
  } thread{};
  if (NtQueryInformationThread(GetCurrentThread(), ThreadBasicInformation, &thread, sizeof thread,
                               nullptr) != 0) {
    return nullptr;
  }
  const auto field = [](std::uintptr_t at) { return *reinterpret_cast<const std::uint32_t*>(at); };
  if (const std::uint32_t threadBlock64 = field(thread.ThreadBlock + 0xF70)) {
    return reinterpret_cast<const void*>(field(field(threadBlock64 + 0x60) + 0xF8));
  }
  return reinterpret_cast<const void*>(field(processBlock + 0x94));
#endif
}

std::string DescribeCode(std::uint64_t address) {
  char text[MAX_PATH + 32] = "";
  WriteCode(address, text, sizeof text);
  return text;
}

std::string DescribeStack(CONTEXT context) {
  char text[StackText] = "";
  WriteStack(context, text, sizeof text);
  return text;
}

void ReportCrashesTo(TFailProcess fail) {
  Fail = fail;
  MainThread = GetCurrentThreadId();
  AddVectoredExceptionHandler(FALSE, ReportFault);
  SetUnhandledExceptionFilter(ReportUnhandled);
  std::signal(SIGABRT, [](int) { Fail("aborted"); });
}

void EndWithFault(const std::string& reason) {
  if (Fail) Fail(reason.c_str());
  std::printf("%s\n", reason.c_str());
  std::fflush(stdout);
  TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
  std::abort();  // Not reached.
}

}  // namespace lumora::test
