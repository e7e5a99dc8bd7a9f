#include "tests/support/tracking/allocations.h"

#include <malloc.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <cwchar>

#include "tests/support/crash_report.h"
#include "tests/support/tracking/frames.h"
#include "tests/support/tracking/imports.h"
#include "tests/support/tracking/live_blocks.h"

namespace lumora::test {
namespace {

// Every module of the package, and the C++ library that they share, allocates through the C
// runtime's malloc, free and realloc: operator new and the copies of strings included. Redirecting
// the imports of those functions counts each block that any module asks for and gives back,
// exactly, whatever the heap does inside. The system's own allocations are left out: Wine keeps
// caches that grow with use, such as the glyphs of each font, and those are no leak. What the
// system holds for a window or a GDI object is counted apart.

using TMalloc = void* (*)(std::size_t);
using TCalloc = void* (*)(std::size_t, std::size_t);
using TRealloc = void* (*)(void*, std::size_t);
using TFree = void (*)(void*);

TMalloc RealMalloc = nullptr;
TCalloc RealCalloc = nullptr;
TRealloc RealRealloc = nullptr;
TFree RealFree = nullptr;
std::atomic<bool> Tracing = false;
// Under the test programs' heap guard, which lies beneath the runtime's heap, a block freed that is
// not live is the guard's to tell of: it says where the block was freed, and a test of the guard
// counts what it found.
bool Guarded = false;

[[noreturn]] void FreedNotLive(const void* block, const TFrames& frames) {
  EndWithFault("freed a block that is not live at" + Describe(frames) + DescribeFreedBlock(block));
}

/// The blocks that the C runtime held before they were counted are live too.
void AddBlocksMadeBefore() {
  using TGetHeap = std::intptr_t (*)();
  const auto getHeap = Procedure<TGetHeap>("msvcrt.dll", "_get_heap_handle");
  const auto heap = getHeap ? reinterpret_cast<HANDLE>(getHeap()) : nullptr;
  if (!heap || !HeapLock(heap)) {
    JudgeNoFrees();
    return;
  }
  PROCESS_HEAP_ENTRY entry{};
  while (HeapWalk(heap, &entry)) {
    if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) AddLiveBlock(entry.lpData, entry.cbData, {}, false);
  }
  HeapUnlock(heap);
}

// How deep this thread is in the first initialisation of static objects, which C++ guards with
// calls of the runtime's that every module of ours imports. What they make is kept for good, as a
// class's description is: made once, however many times the function that holds it runs.
DWORD StaticDepth = TLS_OUT_OF_INDEXES;

bool InitialisingStatics() {
  return StaticDepth != TLS_OUT_OF_INDEXES && TlsGetValue(StaticDepth) != nullptr;
}

void EnterStatics(int step) {
  const auto depth = reinterpret_cast<std::intptr_t>(TlsGetValue(StaticDepth));
  TlsSetValue(StaticDepth, reinterpret_cast<void*>(depth + step));
}

using TGuardAcquire = int (*)(std::int64_t*);
using TGuardEnd = void (*)(std::int64_t*);
TGuardAcquire RealGuardAcquire = nullptr;
TGuardEnd RealGuardRelease = nullptr;
TGuardEnd RealGuardAbort = nullptr;

/// Gives 1 when the caller is to initialise the static.
int GuardAcquire(std::int64_t* guard) {
  const int first = RealGuardAcquire(guard);
  if (first) EnterStatics(1);
  return first;
}

void GuardRelease(std::int64_t* guard) {
  EnterStatics(-1);
  RealGuardRelease(guard);
}

void GuardAbort(std::int64_t* guard) {
  EnterStatics(-1);
  RealGuardAbort(guard);
}

void FollowStatics() {
  StaticDepth = TlsAlloc();
  const char* const runtime = "libstdc++-6.dll";
  RealGuardAcquire = Procedure<TGuardAcquire>(runtime, "__cxa_guard_acquire");
  RealGuardRelease = Procedure<TGuardEnd>(runtime, "__cxa_guard_release");
  RealGuardAbort = Procedure<TGuardEnd>(runtime, "__cxa_guard_abort");
  RedirectImports(runtime, {{"__cxa_guard_acquire", reinterpret_cast<void*>(&GuardAcquire)},
                            {"__cxa_guard_release", reinterpret_cast<void*>(&GuardRelease)},
                            {"__cxa_guard_abort", reinterpret_cast<void*>(&GuardAbort)}});
}

void Gained(void* block, const TFrames& frames) {
  if (!block) return;
  AddLiveBlock(block, _msize(block), frames, InitialisingStatics());
}

/// Where the caller's caller is, while tracing.
[[gnu::always_inline]] inline TFrames TracedCaller() { return Tracing ? Caller() : TFrames{}; }

[[gnu::noinline]] void CheckSize(std::size_t size) {
  if (size >= HugeBlock) {
    EndWithFault("asked for a block of " + std::to_string(size >> 20) + " MB at" +
                 Describe(Caller()));
  }
}

[[gnu::noinline]] void* CountedMalloc(std::size_t size) {
  CheckSize(size);
  void* const block = RealMalloc(size);
  Gained(block, TracedCaller());
  return block;
}

[[gnu::noinline]] void* CountedCalloc(std::size_t count, std::size_t size) {
  if (size != 0 && count < HugeBlock / size) CheckSize(count * size);
  void* const block = RealCalloc(count, size);
  Gained(block, TracedCaller());
  return block;
}

// The C runtime's copies of strings are blocks that are freed as any other.
[[gnu::noinline]] char* CountedStrdup(const char* text) {
  const std::size_t size = std::strlen(text) + 1;
  auto* const copy = static_cast<char*>(RealMalloc(size));
  if (copy) std::memcpy(copy, text, size);
  Gained(copy, TracedCaller());
  return copy;
}

[[gnu::noinline]] wchar_t* CountedWcsdup(const wchar_t* text) {
  const std::size_t size = (std::wcslen(text) + 1) * sizeof(wchar_t);
  auto* const copy = static_cast<wchar_t*>(RealMalloc(size));
  if (copy) std::memcpy(copy, text, size);
  Gained(copy, TracedCaller());
  return copy;
}

/// Takes a block that is given back out of the count, first, as another thread may be given the
/// address once it is free.
void Lose(void* block, const TFrames& frames) {
  if (!RemoveLiveBlock(block) && !Guarded) FreedNotLive(block, frames);
}

[[gnu::noinline]] void* CountedRealloc(void* old, std::size_t size) {
  CheckSize(size);
  if (old) Lose(old, Caller());
  void* const block = RealRealloc(old, size);
  // On failure the old block stays; realloc(old, 0) frees it and may give null.
  Gained(block ? block : size == 0 ? nullptr : old, TracedCaller());
  return block;
}

[[gnu::noinline]] void CountedFree(void* block) {
  if (!block) return;
  Lose(block, Caller());
  RealFree(block);
}

}  // namespace

void CountAllocations() {
  Guarded = GetModuleHandleW(L"lumora_heap_guard.dll") != nullptr;
  RealMalloc = Procedure<TMalloc>("msvcrt.dll", "malloc");
  RealCalloc = Procedure<TCalloc>("msvcrt.dll", "calloc");
  RealRealloc = Procedure<TRealloc>("msvcrt.dll", "realloc");
  RealFree = Procedure<TFree>("msvcrt.dll", "free");
  RedirectImports("msvcrt.dll", {{"malloc", reinterpret_cast<void*>(&CountedMalloc)},
                                 {"calloc", reinterpret_cast<void*>(&CountedCalloc)},
                                 {"realloc", reinterpret_cast<void*>(&CountedRealloc)},
                                 {"free", reinterpret_cast<void*>(&CountedFree)},
                                 {"_strdup", reinterpret_cast<void*>(&CountedStrdup)},
                                 {"strdup", reinterpret_cast<void*>(&CountedStrdup)},
                                 {"_wcsdup", reinterpret_cast<void*>(&CountedWcsdup)}});
  AddBlocksMadeBefore();
  FollowStatics();
}

TAllocations LiveAllocations() { return CountedBlocks(); }

void TraceNewBlocks() { Tracing = true; }

void StopTracingBlocks() { Tracing = false; }

void MarkBlocks() { MarkPlaces(); }

std::string DescribeGrownBlocks() { return DescribeGrownPlaces(); }

}  // namespace lumora::test
