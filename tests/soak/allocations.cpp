#include "tests/soak/allocations.h"

#include <malloc.h>

#include <algorithm>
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

// Each live block, and where it was made if that was since TraceNewBlocks, in a table of fixed
// size with open addressing, so that following blocks allocates nothing. Any thread may allocate.
// A block that the table does not hold is not live: freeing it is a fault.
struct TLiveBlock {
  void* Block = nullptr;
  TFrames Frames{};
};
constexpr std::size_t Slots = std::size_t{1} << 20;
std::array<TLiveBlock, Slots> Live{};
std::size_t LiveCount = 0;
bool Full = false;  // Then a block may be live without a slot, and a free of it is not judged.
std::atomic<bool> Tracing = false;
std::atomic_flag TraceLock;

// The blocks freed last, with where they were made, to say that of one freed again.
std::array<TLiveBlock, 4096> Freed{};
std::size_t FreedCount = 0;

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
  return static_cast<std::size_t>(((bits >> 4) * 0x9E3779B97F4A7C15u) >> 40) & (Slots - 1);
}

/// Adds the block once, however often it is added.
void Add(void* block, const TFrames& frames) {
  if (!block) return;
  const TTraceLock lock;
  if (LiveCount >= Slots / 4 * 3) {
    Full = true;
    return;
  }
  std::size_t slot = SlotOf(block);
  while (Live[slot].Block && Live[slot].Block != block) slot = (slot + 1) & (Slots - 1);
  if (Live[slot].Block) return;
  Live[slot] = {block, frames};
  LiveCount += 1;
}

/// Takes the block out, and moves up those after it that would no longer be found. False if it was
/// not live.
bool Remove(const void* block) {
  const TTraceLock lock;
  std::size_t hole = SlotOf(block);
  while (Live[hole].Block && Live[hole].Block != block) hole = (hole + 1) & (Slots - 1);
  if (!Live[hole].Block) return Full;
  Freed[FreedCount++ % Freed.size()] = Live[hole];
  LiveCount -= 1;
  for (std::size_t next = (hole + 1) & (Slots - 1); Live[next].Block;
       next = (next + 1) & (Slots - 1)) {
    const std::size_t home = SlotOf(Live[next].Block);
    // It may stay where it is if its home lies after the hole, cyclically, up to it.
    const bool stays = hole < next ? hole < home && home <= next : hole < home || home <= next;
    if (stays) continue;
    Live[hole] = Live[next];
    hole = next;
  }
  Live[hole] = {};
  return true;
}

/// What is known of a block that is not live.
std::string DescribeFreed(const void* block) {
  TLiveBlock found;
  {
    const TTraceLock lock;
    for (std::size_t back = 1; back <= std::min(FreedCount, Freed.size()); ++back) {
      const TLiveBlock& freed = Freed[(FreedCount - back) % Freed.size()];
      if (freed.Block == block) {
        found = freed;
        break;
      }
    }
  }
  if (!found.Block) return "; it was never made, or was freed long before";
  return found.Frames[0] ? "; it was freed before, and made at" + Describe(found.Frames)
                         : "; it was freed before, and made before the trace began";
}

[[noreturn]] void FreedNotLive(const void* block, const TFrames& frames) {
  Fail("freed a block that is not live at" + Describe(frames) + DescribeFreed(block));
}

/// The blocks that the C runtime held before they were counted are live too.
void AddBlocksMadeBefore() {
  using TGetHeap = std::intptr_t (*)();
  const auto getHeap = Procedure<TGetHeap>("msvcrt.dll", "_get_heap_handle");
  const auto heap = getHeap ? reinterpret_cast<HANDLE>(getHeap()) : nullptr;
  if (!heap || !HeapLock(heap)) {
    Full = true;  // Nothing can be judged.
    return;
  }
  PROCESS_HEAP_ENTRY entry{};
  while (HeapWalk(heap, &entry)) {
    if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) Add(entry.lpData, {});
  }
  HeapUnlock(heap);
}

void Gained(void* block, const TFrames& frames) {
  if (!block) return;
  Blocks += 1;
  Bytes += static_cast<std::ptrdiff_t>(_msize(block));
  Add(block, frames);
}

/// Where the caller's caller is, while tracing.
[[gnu::always_inline]] inline TFrames TracedCaller() { return Tracing ? Caller() : TFrames{}; }

[[gnu::noinline]] void CheckSize(std::size_t size) {
  if (size >= HugeBlock) {
    Fail("asked for a block of " + std::to_string(size >> 20) + " MB at" + DescribeCallers());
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

/// Takes a block that is given back out of the count, first, as another thread may be given the
/// address once it is free.
void Lose(void* block, const TFrames& frames) {
  if (!Remove(block)) FreedNotLive(block, frames);
  Blocks -= 1;
  Bytes -= static_cast<std::ptrdiff_t>(_msize(block));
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
  RealMalloc = Procedure<TMalloc>("msvcrt.dll", "malloc");
  RealCalloc = Procedure<TCalloc>("msvcrt.dll", "calloc");
  RealRealloc = Procedure<TRealloc>("msvcrt.dll", "realloc");
  RealFree = Procedure<TFree>("msvcrt.dll", "free");
  RedirectImports("msvcrt.dll", {{"malloc", reinterpret_cast<void*>(&CountedMalloc)},
                                 {"calloc", reinterpret_cast<void*>(&CountedCalloc)},
                                 {"realloc", reinterpret_cast<void*>(&CountedRealloc)},
                                 {"free", reinterpret_cast<void*>(&CountedFree)}});
  AddBlocksMadeBefore();
}

TAllocations LiveAllocations() { return {Blocks, Bytes}; }

void TraceNewBlocks() { Tracing = true; }

void StopTracingBlocks() { Tracing = false; }

std::string DescribeNewBlocks() {
  struct TSite {
    TFrames Frames;
    std::size_t Blocks;
    std::size_t Bytes;
  };
  static std::array<TSite, 512> sites;
  std::size_t siteCount = 0;
  std::size_t blocks = 0;
  std::size_t unsorted = 0;
  {
    // Gathered without allocating, as the lock is held.
    const TTraceLock lock;
    for (const TLiveBlock& live : Live) {
      if (!live.Block || !live.Frames[0]) continue;
      blocks += 1;
      auto* site = std::find_if(sites.begin(), sites.begin() + siteCount,
                                [&](const TSite& known) { return known.Frames == live.Frames; });
      if (site == sites.begin() + siteCount) {
        if (siteCount == sites.size()) {
          unsorted += 1;
          continue;
        }
        *site = {live.Frames, 0, 0};
        siteCount += 1;
      }
      site->Blocks += 1;
      site->Bytes += _msize(live.Block);
    }
  }
  std::sort(sites.begin(), sites.begin() + siteCount,
            [](const TSite& one, const TSite& other) { return one.Bytes > other.Bytes; });
  std::string text = "; of the blocks made since the warm-up, " + std::to_string(blocks) +
                     " are still there, made at " + std::to_string(siteCount) + " places" +
                     (unsorted ? " and " + std::to_string(unsorted) + " more" : "") +
                     ", those of the most bytes first:";
  for (std::size_t index = 0; index < std::min<std::size_t>(siteCount, 12); ++index) {
    text += "\n    " + std::to_string(sites[index].Bytes) + " bytes in " +
            std::to_string(sites[index].Blocks) + " blocks made at" + Describe(sites[index].Frames);
  }
  return text + (Full ? "\n    (more blocks were live than could be followed)" : "");
}

}  // namespace lumora::soak
