#pragma once

// The blocks that were freed last, which the heap guard holds back from the heap so that a write
// to one of them shows. It holds a bounded number of them, and of their bytes: the oldest leave
// first. Any thread may use it.

#include <cstddef>

#include "tests/support/heap_guard/guard_report.h"

namespace lumora::test::guard {

struct TFreedBlock {
  void* Block = nullptr;
  std::size_t Size = 0;
  TFrames FreedAt{};
};

/// What is done with a block as it leaves: it is checked and given back to the heap.
using TRelease = void (*)(const TFreedBlock& leaving);

/// Holds `freed` back, and lets the oldest leave while too many are held.
void HoldBack(const TFreedBlock& freed, TRelease release);

/// Lets every block that is held back leave, the oldest first.
void ReleaseAll(TRelease release);

/// Whether `block` is held back; then sets `freedAt`.
bool FindHeldBack(const void* block, TFrames& freedAt);

}  // namespace lumora::test::guard
