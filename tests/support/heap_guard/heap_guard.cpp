#include "tests/support/heap_guard/heap_guard.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "host/core/win32.h"
#include "tests/support/heap_guard/block_table.h"
#include "tests/support/heap_guard/guard_report.h"
#include "tests/support/heap_guard/guarded_block.h"
#include "tests/support/heap_guard/import_table.h"
#include "tests/support/heap_guard/quarantine.h"

namespace lumora::test {
namespace {

using namespace guard;

// The C runtime calls the system's heap functions through its table of imports: the guard puts
// its own in their place there, for the runtime's heap alone.
using THeapAlloc = LPVOID(WINAPI*)(HANDLE, DWORD, SIZE_T);
using THeapReAlloc = LPVOID(WINAPI*)(HANDLE, DWORD, LPVOID, SIZE_T);
using THeapFree = BOOL(WINAPI*)(HANDLE, DWORD, LPVOID);
using THeapSize = SIZE_T(WINAPI*)(HANDLE, DWORD, LPCVOID);

HANDLE Heap = nullptr;
THeapAlloc RealAlloc = nullptr;
THeapReAlloc RealReAlloc = nullptr;
THeapFree RealFree = nullptr;
THeapSize RealSize = nullptr;

/// Reports a fault of `block`, with the offset of the byte where it shows, if any.
void ReportBlock(const TBlock& block, const char* fault, std::size_t offset, const TFrames* where,
                 const TFrames* freedAt) {
  char what[256];
  const int used = std::snprintf(what, sizeof what, "a block of %llu bytes at %p %s",
                                 static_cast<unsigned long long>(block.Size), block.Address, fault);
  if (offset != NoFault && used > 0 && static_cast<std::size_t>(used) < sizeof what) {
    std::snprintf(what + used, sizeof what - used, ", first at byte %llu",
                  static_cast<unsigned long long>(offset));
  }
  Report(what, where, freedAt);
}

void ReportOverrun(const TBlock& block, std::size_t fault, const TFrames* where) {
  ReportBlock(block, "was written past its end", fault, where, nullptr);
}

/// The offset where a write past the end of a live block shows, if any; its tail is mended, so
/// that the fault is told of once.
std::size_t MendTail(const TBlock& block) {
  const std::size_t fault = FirstFault(block.Address, block.Size, false);
  if (fault != NoFault) WriteTail(block.Address, block.Size);
  return fault;
}

/// Reports a use of a block that was freed, with where it was freed, if the guard still holds it.
void ReportUseOfFreed(const TBlock& block, const char* use) {
  const TFrames here = CallingFrames();
  TFrames freedAt{};
  const bool held = FindHeldBack(block.Address, freedAt);
  ReportBlock(block, use, NoFault, &here, held ? &freedAt : nullptr);
}

/// Checks a freed block as it leaves the guard, and gives it back to the heap.
void Release(const TFreedBlock& freed) {
  const TBlock block{freed.Block, freed.Size, true};
  const std::size_t fault = FirstFault(block.Address, block.Size, true);
  if (fault != NoFault) {
    ReportBlock(block, "was written after it was freed", fault, nullptr, &freed.FreedAt);
  }
  RemoveBlock(freed.Block);
  RealFree(Heap, 0, freed.Block);
}

LPVOID WINAPI GuardedAlloc(HANDLE heap, DWORD flags, SIZE_T size) {
  const std::size_t total = BytesInHeap(size);
  if (heap != Heap || !total) return RealAlloc(heap, flags, size);
  void* const block = RealAlloc(heap, flags, total);
  if (!block) return nullptr;
  // Its tail is whole before a check on another thread can see it.
  WriteTail(block, size);
  if (!AddBlock(block, size)) {  // It is handed out as it is, and goes back so.
    RealFree(heap, 0, block);
    return RealAlloc(heap, flags, size);
  }
  return block;
}

BOOL WINAPI GuardedFree(HANDLE heap, DWORD flags, LPVOID address) {
  if (heap != Heap || !address) return RealFree(heap, flags, address);
  TBlock block;
  if (!MarkFreed(address, block)) {
    if (!block.Freed) return RealFree(heap, flags, address);
    ReportUseOfFreed(block, "was freed twice");
    return TRUE;
  }
  const TFrames here = CallingFrames();
  const std::size_t overrun = FirstFault(address, block.Size, false);
  if (overrun != NoFault) ReportOverrun(block, overrun, &here);
  FillFreed(address, block.Size);
  HoldBack({address, block.Size, here}, Release);
  return TRUE;
}

SIZE_T WINAPI GuardedSize(HANDLE heap, DWORD flags, LPCVOID address) {
  TBlock block;
  if (heap != Heap || !FindBlock(address, block)) return RealSize(heap, flags, address);
  return block.Size;
}

/// A block that grows or shrinks moves, so that its tail is checked and its old bytes are held
/// back as any freed block's; one that must stay in place cannot change.
LPVOID WINAPI GuardedReAlloc(HANDLE heap, DWORD flags, LPVOID address, SIZE_T size) {
  TBlock block;
  if (heap != Heap || !FindBlock(address, block)) return RealReAlloc(heap, flags, address, size);
  if (block.Freed) {
    ReportUseOfFreed(block, "was reallocated after it was freed");
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  if (flags & HEAP_REALLOC_IN_PLACE_ONLY) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  void* const moved = GuardedAlloc(heap, flags, size);
  if (!moved) return nullptr;
  std::memcpy(moved, address, std::min<std::size_t>(block.Size, size));
  GuardedFree(heap, 0, address);
  return moved;
}

std::atomic<std::size_t> Told = 0;

/// The live blocks that a check found written past their end, told of once the table is free.
struct TOverruns {
  std::array<std::pair<TBlock, std::size_t>, 16> Found;
  std::size_t Count = 0;
};

void CheckLiveBlocks() {
  TOverruns overruns;
  ForEachLiveBlock(
      [](const TBlock& block, void* context) {
        const std::size_t fault = MendTail(block);
        auto& found = *static_cast<TOverruns*>(context);
        if (fault == NoFault) return;
        if (found.Count < found.Found.size()) found.Found[found.Count] = {block, fault};
        found.Count += 1;
      },
      &overruns);
  for (std::size_t index = 0; index < std::min(overruns.Count, overruns.Found.size()); ++index) {
    ReportOverrun(overruns.Found[index].first, overruns.Found[index].second, nullptr);
  }
  if (overruns.Count > overruns.Found.size()) {
    char more[96];
    std::snprintf(more, sizeof more, "%llu more blocks were written past their end",
                  static_cast<unsigned long long>(overruns.Count - overruns.Found.size()));
    Report(more, nullptr);
  }
}

std::size_t CheckAll() {
  ReleaseAll(Release);
  CheckLiveBlocks();
  const std::size_t reported = ReportedFaults();
  return reported - Told.exchange(reported);
}

template <class Function>
Function Procedure(HMODULE module, const char* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

/// Puts the guard under the runtime's heap; false if something that it needs is missing.
bool Install() {
  const HMODULE runtime = GetModuleHandleA("msvcrt.dll");
  const HMODULE kernel = GetModuleHandleA("kernel32.dll");
  using TGetHeap = std::intptr_t(__cdecl*)();
  const auto getHeap = Procedure<TGetHeap>(runtime, "_get_heap_handle");
  Heap = getHeap ? reinterpret_cast<HANDLE>(getHeap()) : nullptr;
  RealAlloc = Procedure<THeapAlloc>(kernel, "HeapAlloc");
  RealReAlloc = Procedure<THeapReAlloc>(kernel, "HeapReAlloc");
  RealFree = Procedure<THeapFree>(kernel, "HeapFree");
  RealSize = Procedure<THeapSize>(kernel, "HeapSize");
  if (!Heap || !RealAlloc || !RealReAlloc || !RealFree || !RealSize) return false;
  // All four or none: a block must go back to the side that made it.
  const std::array<TRedirection, 4> redirections{{
      {reinterpret_cast<const void*>(RealAlloc), reinterpret_cast<const void*>(&GuardedAlloc)},
      {reinterpret_cast<const void*>(RealReAlloc), reinterpret_cast<const void*>(&GuardedReAlloc)},
      {reinterpret_cast<const void*>(RealFree), reinterpret_cast<const void*>(&GuardedFree)},
      {reinterpret_cast<const void*>(RealSize), reinterpret_cast<const void*>(&GuardedSize)},
  }};
  if (!ImportsAll(runtime, redirections)) return false;
  Redirect(runtime, redirections);
  return true;
}

/// The last check, as the process ends: after the program's static objects and those of the DLLs
/// that started after the guard were destroyed.
void CheckAtExit() {
  const bool guarded = CheckAll() == 0;
  if (guarded && HeapsAreWhole()) return;
  std::fflush(stdout);
  Say("[  FAILED  ] After the last test, the program damaged the heap (the lines above say how)\n");
  TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
}

}  // namespace

std::size_t CheckGuardedHeap() { return CheckAll(); }

bool HeapsAreWhole() {
  std::array<HANDLE, 64> heaps{};
  const DWORD count = std::min<DWORD>(GetProcessHeaps(heaps.size(), heaps.data()), heaps.size());
  return std::all_of(heaps.begin(), heaps.begin() + count,
                     [](HANDLE heap) { return HeapValidate(heap, 0, nullptr) != FALSE; });
}

}  // namespace lumora::test

/// What each test program imports first, so that the guard starts before the package's DLLs.
extern "C" LU_GUARD_API const int LumoraHeapGuard = 1;

// The C runtime's start of the DLL calls it as the DLL starts and ends.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID ending) {
  if (reason == DLL_PROCESS_ATTACH && !lumora::test::Install()) {
    lumora::test::guard::Say("Heap guard: the C runtime's heap cannot be guarded\n");
    return FALSE;
  }
  if (reason == DLL_PROCESS_DETACH && ending) lumora::test::CheckAtExit();
  return TRUE;
}
