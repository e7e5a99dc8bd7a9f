#include "tests/soak/allocations.h"

#include <malloc.h>

#include <atomic>

#include "tests/soak/imports.h"
#include "tests/soak/journal.h"

namespace lumora::soak {
namespace {

// Every module of the package, and the C++ library that they share, allocates through the C
// runtime's malloc, free and realloc: operator new included. Redirecting the imports of those
// functions counts each block that any module asks for and gives back, exactly, whatever the heap
// does inside. The system's own allocations are left out: Wine keeps caches that grow with use,
// such as the glyphs of each font, and those are no leak. What the system holds for a window or a
// GDI object is counted apart.

using TMalloc = void* (*)(std::size_t);
using TCalloc = void* (*)(std::size_t, std::size_t);
using TRealloc = void* (*)(void*, std::size_t);
using TFree = void (*)(void*);

TMalloc RealMalloc = nullptr;
TCalloc RealCalloc = nullptr;
TRealloc RealRealloc = nullptr;
TFree RealFree = nullptr;
std::atomic<std::ptrdiff_t> Blocks = 0;
std::atomic<std::ptrdiff_t> Bytes = 0;

void Gained(void* block) {
  if (!block) return;
  Blocks += 1;
  Bytes += static_cast<std::ptrdiff_t>(_msize(block));
}

void Lost(void* block) {
  if (!block) return;
  Blocks -= 1;
  Bytes -= static_cast<std::ptrdiff_t>(_msize(block));
}

[[gnu::noinline]] void CheckSize(std::size_t size) {
  if (size >= HugeBlock) {
    Fail("asked for a block of " + std::to_string(size >> 20) + " MB at" + DescribeCallers());
  }
}

void* CountedMalloc(std::size_t size) {
  CheckSize(size);
  void* const block = RealMalloc(size);
  Gained(block);
  return block;
}

void* CountedCalloc(std::size_t count, std::size_t size) {
  if (size != 0 && count < HugeBlock / size) CheckSize(count * size);
  void* const block = RealCalloc(count, size);
  Gained(block);
  return block;
}

void* CountedRealloc(void* old, std::size_t size) {
  CheckSize(size);
  const std::ptrdiff_t oldSize = old ? static_cast<std::ptrdiff_t>(_msize(old)) : 0;
  void* const block = RealRealloc(old, size);
  if (block) {
    Blocks += old ? 0 : 1;
    Bytes += static_cast<std::ptrdiff_t>(_msize(block)) - oldSize;
  } else if (old && size == 0) {
    Blocks -= 1;
    Bytes -= oldSize;
  }
  return block;
}

void CountedFree(void* block) {
  Lost(block);
  RealFree(block);
}

}  // namespace

void CountAllocations() {
  RealMalloc = Procedure<TMalloc>("msvcrt.dll", "malloc");
  RealCalloc = Procedure<TCalloc>("msvcrt.dll", "calloc");
  RealRealloc = Procedure<TRealloc>("msvcrt.dll", "realloc");
  RealFree = Procedure<TFree>("msvcrt.dll", "free");
  RedirectImports("msvcrt.dll", {{"malloc", reinterpret_cast<void*>(&CountedMalloc)},
                                 {"calloc", reinterpret_cast<void*>(&CountedCalloc)},
                                 {"realloc", reinterpret_cast<void*>(&CountedRealloc)},
                                 {"free", reinterpret_cast<void*>(&CountedFree)}});
}

TAllocations LiveAllocations() { return {Blocks, Bytes}; }

}  // namespace lumora::soak
