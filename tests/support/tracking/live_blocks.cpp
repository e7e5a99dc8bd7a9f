#include "tests/support/tracking/live_blocks.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>

#include "host/core/win32.h"

namespace lumora::test {
namespace {

// A place is the frames of the call that made a block, with its live blocks and their bytes. Place
// 0 stands for all that were made where no trace was kept, or once the table of places was full.
using TPlaceIndex = std::uint32_t;
struct TPlace {
  TFrames Frames{};
  std::ptrdiff_t Blocks = 0;
  std::ptrdiff_t Bytes = 0;
};
constexpr std::size_t PlaceSlots = std::size_t{1} << 16;
std::array<TPlace, PlaceSlots> Places{};
std::size_t PlaceCount = 1;
// Their counts at MarkPlaces.
std::array<std::pair<std::ptrdiff_t, std::ptrdiff_t>, PlaceSlots> Marked{};

// Each live block in a table with open addressing. A block that the table does not hold is not
// live: freeing it is a fault.
struct TLiveBlock {
  void* Block = nullptr;
  std::size_t Bytes = 0;
  TPlaceIndex Place = 0;
  /// Made while a static object was first initialised, which keeps it for good: not counted.
  bool Kept = false;
};
constexpr std::size_t Slots = std::size_t{1} << 20;
std::array<TLiveBlock, Slots> Live{};
std::size_t LiveCount = 0;
bool Full = false;  // Then a block may be live without a slot, and a free of it is not judged.
TAllocations Counted;

// The blocks freed last, to say where one that is freed again was made.
std::array<TLiveBlock, 4096> Freed{};
std::size_t FreedCount = 0;

std::atomic_flag TableLock;

class TTableLock {
 public:
  TTableLock() {
    while (TableLock.test_and_set(std::memory_order_acquire)) YieldProcessor();
  }
  ~TTableLock() { TableLock.clear(std::memory_order_release); }
  TTableLock(const TTableLock&) = delete;
  TTableLock& operator=(const TTableLock&) = delete;
};

std::size_t Mix(std::uint64_t bits) {
  return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15u) >> 40);
}

std::size_t SlotOf(const void* block) {
  return Mix(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(block)) >> 4) &
         (Slots - 1);
}

/// Finds or adds the place of `frames`, with the lock held.
TPlaceIndex PlaceOf(const TFrames& frames) {
  if (!frames[0]) return 0;
  std::uint64_t bits = 0;
  for (void* const frame : frames) bits = bits * 31 + reinterpret_cast<std::uintptr_t>(frame);
  std::size_t slot = Mix(bits) & (PlaceSlots - 1);
  for (; slot == 0 || Places[slot].Frames[0]; slot = (slot + 1) & (PlaceSlots - 1)) {
    if (slot != 0 && Places[slot].Frames == frames) return static_cast<TPlaceIndex>(slot);
  }
  if (PlaceCount >= PlaceSlots / 4 * 3) return 0;
  Places[slot].Frames = frames;
  PlaceCount += 1;
  return static_cast<TPlaceIndex>(slot);
}

void Count(const TLiveBlock& live, int sign) {
  if (live.Kept) return;
  const auto bytes = sign * static_cast<std::ptrdiff_t>(live.Bytes);
  Places[live.Place].Blocks += sign;
  Places[live.Place].Bytes += bytes;
  Counted.Blocks += sign;
  Counted.Bytes += bytes;
}

std::string Signed(std::ptrdiff_t count) { return (count > 0 ? "+" : "") + std::to_string(count); }

}  // namespace

void AddLiveBlock(void* block, std::size_t bytes, const TFrames& frames, bool kept) {
  if (!block) return;
  const TTableLock lock;
  if (LiveCount >= Slots / 4 * 3) {
    Full = true;
    return;
  }
  std::size_t slot = SlotOf(block);
  while (Live[slot].Block && Live[slot].Block != block) slot = (slot + 1) & (Slots - 1);
  if (Live[slot].Block) {
    Count(Live[slot], -1);
  } else {
    LiveCount += 1;
  }
  Live[slot] = {block, bytes, PlaceOf(frames), kept};
  Count(Live[slot], 1);
}

bool RemoveLiveBlock(const void* block) {
  const TTableLock lock;
  std::size_t hole = SlotOf(block);
  while (Live[hole].Block && Live[hole].Block != block) hole = (hole + 1) & (Slots - 1);
  if (!Live[hole].Block) return Full;
  Count(Live[hole], -1);
  Freed[FreedCount++ % Freed.size()] = Live[hole];
  LiveCount -= 1;
  // Moves up those after the hole that would no longer be found.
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

void JudgeNoFrees() {
  const TTableLock lock;
  Full = true;
}

TAllocations CountedBlocks() {
  const TTableLock lock;
  return Counted;
}

std::string DescribeFreedBlock(const void* block) {
  TFrames frames{};
  bool found = false;
  {
    const TTableLock lock;
    for (std::size_t back = 1; back <= std::min(FreedCount, Freed.size()) && !found; ++back) {
      const TLiveBlock& freed = Freed[(FreedCount - back) % Freed.size()];
      found = freed.Block == block;
      if (found) frames = Places[freed.Place].Frames;
    }
  }
  if (!found) return "; it was never made, or was freed long before";
  return frames[0] ? "; it was freed before, and made at" + Describe(frames)
                   : "; it was freed before, and made before the trace began";
}

void MarkPlaces() {
  const TTableLock lock;
  for (std::size_t slot = 0; slot < PlaceSlots; ++slot) {
    Marked[slot] = {Places[slot].Blocks, Places[slot].Bytes};
  }
}

std::string DescribeGrownPlaces() {
  struct TGrowth {
    TPlaceIndex Place;
    std::ptrdiff_t Blocks, Bytes, MoreBlocks, MoreBytes;
  };
  static std::array<TGrowth, 512> grown;
  std::size_t count = 0;
  std::size_t uncounted = 0;
  std::ptrdiff_t fewer = 0;  // Blocks, at the places where there are fewer than there were.
  {
    // Gathered without allocating, as the lock is held.
    const TTableLock lock;
    for (std::size_t slot = 0; slot < PlaceSlots; ++slot) {
      const TPlace& place = Places[slot];
      const std::ptrdiff_t moreBlocks = place.Blocks - Marked[slot].first;
      const std::ptrdiff_t moreBytes = place.Bytes - Marked[slot].second;
      if (moreBlocks < 0) fewer -= moreBlocks;
      if (moreBlocks <= 0 && moreBytes <= 0) continue;
      if (count == grown.size()) {
        uncounted += 1;
        continue;
      }
      grown[count++] = {static_cast<TPlaceIndex>(slot), place.Blocks, place.Bytes, moreBlocks,
                        moreBytes};
    }
  }
  std::sort(grown.begin(), grown.begin() + count, [](const TGrowth& one, const TGrowth& other) {
    return one.MoreBytes > other.MoreBytes;
  });
  std::string text = "; the places where they grew, the most bytes first:";
  for (std::size_t index = 0; index < std::min<std::size_t>(count, 12); ++index) {
    const TGrowth& growth = grown[index];
    text += "\n    " + std::to_string(growth.Bytes) + " bytes in " + std::to_string(growth.Blocks) +
            " blocks (" + Signed(growth.MoreBytes) + " bytes, " + Signed(growth.MoreBlocks) +
            " blocks)" +
            (growth.Place ? " made at" + Describe(Places[growth.Place].Frames)
                          : " made where no trace was kept");
  }
  if (count > 12 || uncounted) {
    text += "\n    and " + std::to_string(count + uncounted - 12) + " places more";
  }
  // Then some of those replace blocks that were made elsewhere, as a list's that has grown.
  if (fewer > 0) text += "\n    and " + std::to_string(fewer) + " blocks fewer elsewhere";
  return text + (Full ? "\n    (more blocks were live than could be followed)" : "");
}

}  // namespace lumora::test
