/*
 * Formats heap faults with their call stacks, prints them to standard output and counts them.
 * CallingFrames only collects raw addresses, which is cheap; the costlier lookup of modules waits
 * until Report is given those frames. Report builds the whole message in one static buffer and
 * holds ReportLock until it is written, so that reports from several threads do not mix.
 */
#include "tests/support/heap_guard/guard_report.h"

#include <atomic>
#include <cstdio>
#include <cstring>

#include "host/core/win32.h"

namespace lumora::test::guard {
namespace {

std::atomic<std::size_t> Faults = 0;
SRWLOCK ReportLock = SRWLOCK_INIT;
char Text[4096];

HMODULE ModuleOf(const void* code) {
  MEMORY_BASIC_INFORMATION memory{};
  if (!VirtualQuery(code, &memory, sizeof memory) || memory.Type != MEM_IMAGE) return nullptr;
  return static_cast<HMODULE>(memory.AllocationBase);
}

// The address of CallingFrames stands for whichever module this code is linked into.
bool InGuardOrRuntime(const void* code) {
  const HMODULE module = ModuleOf(code);
  return module == ModuleOf(reinterpret_cast<const void*>(&CallingFrames)) ||
         module == GetModuleHandleA("msvcrt.dll");
}

// Text that no longer fits is cut off, with the terminator kept. Call it with ReportLock held.
void Append(const char* text) {
  const std::size_t used = std::strlen(Text);
  std::snprintf(Text + used, sizeof Text - used, "%s", text);
}

/// A line of "module+offset" for each frame, for tools/symbolize, from the first that lies outside
/// the guard and the C runtime.
void AppendFrames(const char* heading, const TFrames& frames) {
  Append(heading);
  // Stays false after the first outside frame, so a runtime frame further out is still printed.
  bool inside = true;
  for (void* const frame : frames) {
    if (!frame) break;
    inside = inside && InGuardOrRuntime(frame);
    if (inside) continue;
    const HMODULE module = ModuleOf(frame);
    char path[MAX_PATH] = "?";
    if (module) GetModuleFileNameA(module, path, MAX_PATH);
    const char* const slash = std::strrchr(path, '\\');
    char line[MAX_PATH + 32];
    // With no module the base is null, and the line reads "?+" and the full address.
    std::snprintf(line, sizeof line, "\n    %s+%llx", slash ? slash + 1 : path,
                  static_cast<unsigned long long>(static_cast<char*>(frame) -
                                                  reinterpret_cast<char*>(module)));
    Append(line);
  }
}

}  // namespace

TFrames CallingFrames() {
  TFrames frames{};
#ifdef _WIN64
  // Skips one frame, that of CallingFrames itself.
  RtlCaptureStackBackTrace(1, frames.size(), frames.data(), nullptr);
#else
  // The system's walk takes microseconds, which tell on each free; the chain of frame pointers is
  // followed here, within the thread's stack.
  ULONG_PTR low = 0;
  ULONG_PTR high = 0;
  GetCurrentThreadStackLimits(&low, &high);
  auto* frame = static_cast<void* const*>(__builtin_frame_address(0));
  for (void*& caller : frames) {
    const auto at = reinterpret_cast<ULONG_PTR>(frame);
    // Both the saved frame pointer and the return address above it must fit within the stack.
    if (at < low || at > high - 2 * sizeof(void*) || at % sizeof(void*) != 0) break;
    caller = frame[1];
    auto* const next = static_cast<void* const*>(frame[0]);
    // Callers' frames lie at higher addresses; a link that does not climb ends the walk, which
    // also rules out a cycle.
    if (next <= frame) break;
    frame = next;
  }
#endif
  return frames;
}

void Report(const char* what, const TFrames* where, const TFrames* freedAt) {
  AcquireSRWLockExclusive(&ReportLock);
  // Overwrites the previous report, and the Append calls then continue from its end.
  std::snprintf(Text, sizeof Text, "Heap guard: %s", what);
  if (where) AppendFrames("; found at:", *where);
  if (freedAt) AppendFrames(where ? "\n  It was freed at:" : "; it was freed at:", *freedAt);
  Append("\n");
  Say(Text);
  Faults += 1;
  ReleaseSRWLockExclusive(&ReportLock);
}

void Say(const char* text) {
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text, static_cast<DWORD>(std::strlen(text)), &written,
            nullptr);
}

std::size_t ReportedFaults() { return Faults; }

}  // namespace lumora::test::guard
