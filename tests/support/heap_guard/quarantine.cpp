/*
 * Keeps freed blocks in a ring of fixed size, so that holding one back allocates nothing. The held
 * blocks are the Count entries from Oldest on, wrapping at MostBlocks, and Bytes is the sum of
 * their sizes; all of this changes under Lock. The release callback runs with Lock held, and a
 * thread cannot take an SRW lock twice, so the callback must not call back into these functions.
 */
#include "tests/support/heap_guard/quarantine.h"

#include <array>

#include "host/core/win32.h"

namespace lumora::test::guard {
namespace {

// A 32-bit process has a few hundred megabytes to spare, and the tests' largest blocks are frames
// of several megabytes each.
constexpr std::size_t MostBlocks = std::size_t{1} << 14;
constexpr std::size_t MostBytes = std::size_t{sizeof(void*) == 8 ? 64 : 16} << 20;

SRWLOCK Lock = SRWLOCK_INIT;
std::array<TFreedBlock, MostBlocks> Ring;
std::size_t Oldest = 0;
std::size_t Count = 0;
std::size_t Bytes = 0;

class TLocked {
 public:
  TLocked() { AcquireSRWLockExclusive(&Lock); }
  ~TLocked() { ReleaseSRWLockExclusive(&Lock); }
  TLocked(const TLocked&) = delete;
  TLocked& operator=(const TLocked&) = delete;
};

void ReleaseOldest(TRelease release) {
  const TFreedBlock leaving = Ring[Oldest];
  Oldest = (Oldest + 1) % MostBlocks;
  Count -= 1;
  Bytes -= leaving.Size;
  release(leaving);
}

}  // namespace

void HoldBack(const TFreedBlock& freed, TRelease release) {
  const TLocked locked;
  // A full ring must give up a slot first, or the new block would overwrite the oldest.
  if (Count == MostBlocks) ReleaseOldest(release);
  Ring[(Oldest + Count) % MostBlocks] = freed;
  Count += 1;
  // The loop below stops at one block, so the newest is held even if it alone exceeds MostBytes.
  Bytes += freed.Size;
  while (Count > 1 && Bytes > MostBytes) ReleaseOldest(release);
}

void ReleaseAll(TRelease release) {
  const TLocked locked;
  while (Count > 0) ReleaseOldest(release);
}

bool FindHeldBack(const void* block, TFrames& freedAt) {
  const TLocked locked;
  for (std::size_t index = 0; index < Count; ++index) {
    const TFreedBlock& held = Ring[(Oldest + index) % MostBlocks];
    if (held.Block == block) {
      freedAt = held.FreedAt;
      return true;
    }
  }
  return false;
}

}  // namespace lumora::test::guard
