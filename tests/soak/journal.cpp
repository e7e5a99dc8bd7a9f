#include "tests/soak/journal.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <exception>
#include <mutex>
#include <thread>

#include "host/core/win32.h"
// After it.
#include <psapi.h>

#include "tests/support/crash_report.h"
#include "tests/support/tracking/allocations.h"

namespace lumora::soak {
namespace {

constexpr std::size_t Remembered = 40;
constexpr std::size_t LineLength = 240;

// Fixed lines, so that the journal holds as much of the heap at the end as after the warm-up.
struct TJournal {
  std::mutex Lock;
  std::array<std::array<char, LineLength>, Remembered> Actions;
  std::size_t Count = 0;
};

TJournal& Journal() {
  static auto& journal = *new TJournal;  // Never destroyed: a failure may come at exit.
  return journal;
}

std::uint64_t Seed = 0;
int Steps = 0;
std::atomic<int> Step = -1;
std::atomic<ULONGLONG> LastProgress = 0;
HANDLE Finished = nullptr;
HANDLE MainThread = nullptr;
std::thread Watcher;

void PrintRecentActions() {
  TJournal& journal = Journal();
  // A crash may come while the journal is being written; better a torn line than no report.
  const bool locked = journal.Lock.try_lock();
  const std::size_t first = journal.Count > Remembered ? journal.Count - Remembered : 0;
  std::printf("The last actions, oldest first:\n");
  for (std::size_t index = first; index < journal.Count; ++index) {
    std::printf("  %s\n", journal.Actions[index % Remembered].data());
  }
  if (locked) journal.Lock.unlock();
}

/// Where the main thread is, with the code that called it, for a report of a hang.
std::string DescribeMainThread() {
  if (SuspendThread(MainThread) == static_cast<DWORD>(-1)) return "unknown";
  CONTEXT context{};
  context.ContextFlags = CONTEXT_FULL;
  const std::string text =
      GetThreadContext(MainThread, &context) ? test::DescribeStack(context) : "";
  ResumeThread(MainThread);
  return text;
}

/// The GDI objects, and the memory and the largest of their bitmaps. Wine's handles are indices
/// into one table.
std::string DescribeBitmaps() {
  int objects = 0;
  long long bytes = 0;
  BITMAP largest{};
  for (ULONG index = 32; index <= 0xFFFF; ++index) {
    const HGDIOBJ object = ULongToHandle(index);
    const DWORD type = GetObjectType(object);
    objects += type != 0;
    BITMAP bitmap{};
    if (type != OBJ_BITMAP || !GetObjectW(object, sizeof bitmap, &bitmap)) continue;
    const long long size = 1LL * bitmap.bmWidthBytes * bitmap.bmHeight;
    bytes += size;
    if (size > 1LL * largest.bmWidthBytes * largest.bmHeight) largest = bitmap;
  }
  return std::to_string(objects) + " GDI objects, their bitmaps " + std::to_string(bytes >> 20) +
         " MB, the largest " + std::to_string(largest.bmWidth) + "x" +
         std::to_string(largest.bmHeight);
}

/// The top-level windows of this process, and those larger than the screen.
struct TWindows {
  int Count = 0;
  int Layered = 0;
  long long LayeredPixels = 0;
  std::string Large;
};

BOOL CALLBACK CountWindow(HWND window, LPARAM found) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process != GetCurrentProcessId()) return TRUE;
  auto& [count, layered, layeredPixels, large] = *reinterpret_cast<TWindows*>(found);
  RECT rect{};
  GetWindowRect(window, &rect);
  const long long pixels = 1LL * (rect.right - rect.left) * (rect.bottom - rect.top);
  const bool isLayered = (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_LAYERED) != 0;
  ++count;
  layered += isLayered;
  layeredPixels += isLayered ? pixels : 0;
  if (pixels > 1LL * GetSystemMetrics(SM_CXSCREEN) * GetSystemMetrics(SM_CYSCREEN)) {
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    large += " " + std::string(name) + " " + std::to_string(rect.right - rect.left) + "x" +
             std::to_string(rect.bottom - rect.top) + (isLayered ? " layered," : ",");
  }
  return TRUE;
}

/// What holds memory: the C runtime's blocks, the GDI objects, and the windows of this process, of
/// which the system keeps a picture as large as each layered one.
std::string DescribeHolders() {
  TWindows windows;
  EnumWindows(CountWindow, reinterpret_cast<LPARAM>(&windows));
  const test::TAllocations heap = test::LiveAllocations();
  return std::to_string(heap.Bytes >> 20) + " MB in " + std::to_string(heap.Blocks) +
         " live blocks of the heap, " + DescribeBitmaps() + ", " + std::to_string(windows.Count) +
         " top-level windows (" + std::to_string(windows.Layered) + " layered, of " +
         std::to_string(windows.LayeredPixels * 4 >> 20) +
         " MB); larger than the screen:" + (windows.Large.empty() ? " none" : windows.Large);
}

/// The memory that the process uses, in bytes: what it has touched, not all that it has reserved.
std::size_t UsedMemory() {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
  return counters.WorkingSetSize;
}

void Watch(unsigned limitMs, std::size_t memoryLimit) {
  while (WaitForSingleObject(Finished, 100) == WAIT_TIMEOUT) {
    if (GetTickCount64() > LastProgress + limitMs && !IsDebuggerPresent()) {
      Fail("hung: the step has not ended in " + std::to_string(limitMs / 1000) +
           " s; the main thread is at" + DescribeMainThread());
    }
    if (const std::size_t used = UsedMemory(); used > memoryLimit) {
      Fail("took " + std::to_string(used >> 20) + " MB of memory: " + DescribeHolders() +
           "; the main thread is at" + DescribeMainThread());
    }
  }
}

}  // namespace

void BeginRun(std::uint64_t seed, int steps) {
  Seed = seed;
  Steps = steps;
}

void BeginStep(int step) { Step = step; }

void EndStep() { LastProgress = GetTickCount64(); }

void Note(int depth, const std::string& action) {
  TJournal& journal = Journal();
  const std::lock_guard lock(journal.Lock);
  std::snprintf(journal.Actions[journal.Count++ % Remembered].data(), LineLength,
                "%d (%zu MB): %*s%s", Step.load(), UsedMemory() >> 20, 2 * depth, "",
                action.c_str());
}

void Fail(const std::string& reason) {
  static std::atomic_flag failing;
  if (failing.test_and_set()) Sleep(INFINITE);  // Another thread reports already.
  std::printf("SOAK FAILED at step %d of seed %llu: %s\n", Step.load(),
              static_cast<unsigned long long>(Seed), reason.c_str());
  PrintRecentActions();
  std::printf("Repeat it with: ./run soak %d %llu\n", Steps, static_cast<unsigned long long>(Seed));
  std::fflush(stdout);
  TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
  std::abort();  // Not reached.
}

void WatchRun(unsigned limitMs, std::size_t memoryLimit) {
  LastProgress = GetTickCount64();
  test::ReportCrashesTo([](const char* reason) { Fail(reason); });
  std::set_terminate([] { Fail("terminated by an exception that nobody caught"); });
  DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &MainThread, 0,
                  FALSE, DUPLICATE_SAME_ACCESS);
  Finished = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  Watcher = std::thread(Watch, limitMs, memoryLimit);
}

void StopWatching() {
  // The thread must end by itself: under QEMU, Wine can crash when it kills one at exit.
  SetEvent(Finished);
  Watcher.join();
  CloseHandle(Finished);
  CloseHandle(MainThread);
}

}  // namespace lumora::soak
