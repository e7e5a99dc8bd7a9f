#include "tests/soak/allocations.h"

#include <malloc.h>

#include <array>
#include <atomic>
#include <cstdint>

#include "tests/soak/frames.h"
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

// Where each block made since TraceNewBlocks was made, in a table of fixed size with open
// addressing, so that tracing allocates nothing. Any thread may allocate.
struct TTracedBlock {
  void* Block = nullptr;
  TFrames Frames{};
};
constexpr std::size_t TraceSlots = std::size_t{1} << 18;
std::array<TTracedBlock, TraceSlots> Traced{};
std::size_t TracedCount = 0;
std::size_t Untraced = 0;
std::atomic<bool> Tracing = false;
std::atomic_flag TraceLock;

class TTraceLock {
 public:
  TTraceLock() {
    while (TraceLock.test_and_set(std::memory_order_acquire)) YieldProcessor();
  }
  ~TTraceLock() { TraceLock.clear(std::memory_order_release); }
  TTraceLock(const TTraceLock&) = delete;
  TTraceLock& operator=(const TTraceLock&) = delete;
};

std::size_t SlotOf(const void* block) {
  const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(block));
  return static_cast<std::size_t>(((bits >> 4) * 0x9E3779B97F4A7C15u) >> 46) & (TraceSlots - 1);
}

void Trace(void* block, const TFrames& frames) {
  if (!block) return;
  const TTraceLock lock;
  if (TracedCount >= TraceSlots / 4 * 3) {
    Untraced += 1;
    return;
  }
  std::size_t slot = SlotOf(block);
  while (Traced[slot].Block) slot = (slot + 1) & (TraceSlots - 1);
  Traced[slot] = {block, frames};
  TracedCount += 1;
}

/// Takes the block out, and moves up those after it that would no longer be found.
void Untrace(const void* block) {
  if (!block) return;
  const TTraceLock lock;
  std::size_t hole = SlotOf(block);
  while (Traced[hole].Block && Traced[hole].Block != block) hole = (hole + 1) & (TraceSlots - 1);
  if (!Traced[hole].Block) return;
  TracedCount -= 1;
  for (std::size_t next = (hole + 1) & (TraceSlots - 1); Traced[next].Block;
       next = (next + 1) & (TraceSlots - 1)) {
    const std::size_t home = SlotOf(Traced[next].Block);
    // It may stay where it is if its home lies after the hole, cyclically, up to it.
    const bool stays = hole < next ? hole < home && home <= next : hole < home || home <= next;
    if (stays) continue;
    Traced[hole] = Traced[next];
    hole = next;
  }
  Traced[hole] = {};
}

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
  if (Tracing) Trace(block, Caller());
  return block;
}

void* CountedCalloc(std::size_t count, std::size_t size) {
  if (size != 0 && count < HugeBlock / size) CheckSize(count * size);
  void* const block = RealCalloc(count, size);
  Gained(block);
  if (Tracing) Trace(block, Caller());
  return block;
}

void* CountedRealloc(void* old, std::size_t size) {
  CheckSize(size);
  const std::ptrdiff_t oldSize = old ? static_cast<std::ptrdiff_t>(_msize(old)) : 0;
  // Taken out first, as another thread may be given the address once it is free.
  if (Tracing) Untrace(old);
  void* const block = RealRealloc(old, size);
  if (Tracing) Trace(block, Caller());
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
  if (Tracing) Untrace(block);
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

void TraceNewBlocks() { Tracing = true; }

void StopTracingBlocks() { Tracing = false; }

std::string DescribeNewBlocks() {
  static constexpr std::size_t Most = 20;
  const TTraceLock lock;
  std::string text = "; of the blocks made since the warm-up, " + std::to_string(TracedCount) +
                     " are still there" +
                     (Untraced ? " and " + std::to_string(Untraced) + " were not traced" : "");
  std::size_t told = 0;
  for (const TTracedBlock& traced : Traced) {
    if (!traced.Block || told++ == Most) continue;
    text += "\n    " + std::to_string(_msize(traced.Block)) + " bytes made at" +
            Describe(traced.Frames);
  }
  return text;
}

}  // namespace lumora::soak
