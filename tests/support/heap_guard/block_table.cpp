#include "tests/support/heap_guard/block_table.h"

#include <cstdint>

#include "host/core/win32.h"

namespace lumora::test::guard {
namespace {

// Open addressing, in memory of the system's rather than the heap's, so that following a block
// allocates nothing there. The table doubles as it fills; it is scanned whole at each check, so it
// starts small: a test program holds a few thousand blocks at once.
constexpr std::size_t FirstSlots = std::size_t{1} << 12;

struct TSlot {
  std::uintptr_t Key = 0;  // The address, with its lowest bit set once the block is freed.
  std::size_t Size = 0;
};

SRWLOCK Lock = SRWLOCK_INIT;
TSlot* Table = nullptr;
std::size_t Slots = 0;
std::size_t Count = 0;

class TLocked {
 public:
  TLocked() { AcquireSRWLockExclusive(&Lock); }
  ~TLocked() { ReleaseSRWLockExclusive(&Lock); }
  TLocked(const TLocked&) = delete;
  TLocked& operator=(const TLocked&) = delete;
};

std::uintptr_t AddressOf(const TSlot& slot) { return slot.Key & ~std::uintptr_t{1}; }

std::size_t Home(std::uintptr_t address) {
  const auto bits = static_cast<std::uint64_t>(address);
  return static_cast<std::size_t>(((bits >> 4) * 0x9E3779B97F4A7C15u) >> 32) & (Slots - 1);
}

std::size_t Next(std::size_t slot) { return (slot + 1) & (Slots - 1); }

/// The slot of `address`, or the empty one where it would go.
std::size_t SlotOf(const void* address) {
  const auto key = reinterpret_cast<std::uintptr_t>(address);
  std::size_t slot = Home(key);
  while (Table[slot].Key && AddressOf(Table[slot]) != key) slot = Next(slot);
  return slot;
}

/// Moves the blocks into a table of `slots`; false if there is no memory for it.
bool Resize(std::size_t slots) {
  auto* const table = static_cast<TSlot*>(
      VirtualAlloc(nullptr, slots * sizeof(TSlot), MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
  if (!table) return false;
  TSlot* const old = Table;
  const std::size_t oldSlots = Slots;
  Table = table;
  Slots = slots;
  for (std::size_t index = 0; index < oldSlots; ++index) {
    if (old[index].Key) Table[SlotOf(reinterpret_cast<void*>(AddressOf(old[index])))] = old[index];
  }
  if (old) VirtualFree(old, 0, MEM_RELEASE);
  return true;
}

TBlock BlockOf(const TSlot& slot) {
  return {reinterpret_cast<void*>(AddressOf(slot)), slot.Size, (slot.Key & 1) != 0};
}

}  // namespace

bool AddBlock(void* address, std::size_t size) {
  const TLocked locked;
  const bool room = (Count + 1) * 4 <= Slots * 3 || Resize(Slots ? Slots * 2 : FirstSlots);
  if (!room) return false;
  Table[SlotOf(address)] = {reinterpret_cast<std::uintptr_t>(address), size};
  Count += 1;
  return true;
}

bool FindBlock(const void* address, TBlock& block) {
  const TLocked locked;
  if (!Table) return false;
  const TSlot& slot = Table[SlotOf(address)];
  if (slot.Key) block = BlockOf(slot);
  return slot.Key != 0;
}

bool MarkFreed(const void* address, TBlock& block) {
  const TLocked locked;
  if (!Table) return false;
  TSlot& slot = Table[SlotOf(address)];
  block = BlockOf(slot);
  if (!slot.Key || block.Freed) return false;
  slot.Key |= 1;
  return true;
}

void RemoveBlock(const void* address) {
  const TLocked locked;
  if (!Table) return;
  std::size_t hole = SlotOf(address);
  if (!Table[hole].Key) return;
  Count -= 1;
  // Those after it move up, unless their home lies after the hole, cyclically, up to them.
  for (std::size_t next = Next(hole); Table[next].Key; next = Next(next)) {
    const std::size_t home = Home(AddressOf(Table[next]));
    const bool stays = hole < next ? hole < home && home <= next : hole < home || home <= next;
    if (stays) continue;
    Table[hole] = Table[next];
    hole = next;
  }
  Table[hole] = {};
}

void ForEachLiveBlock(void (*visit)(const TBlock& block, void* context), void* context) {
  const TLocked locked;
  for (std::size_t index = 0; index < Slots; ++index) {
    if (Table[index].Key && !(Table[index].Key & 1)) visit(BlockOf(Table[index]), context);
  }
}

}  // namespace lumora::test::guard
