#pragma once

// The blocks that the heap guard handed out and has not given back to the heap: live ones, and
// freed ones that it holds back. A block that it does not hold was made before it came, or could
// not be followed, and goes to the heap as it is. Any thread may use it.

#include <cstddef>

namespace lumora::test::guard {

struct TBlock {
  void* Address = nullptr;
  std::size_t Size = 0;
  bool Freed = false;
};

/// Adds a live block; false if there is no room, and the guard cannot follow it.
bool AddBlock(void* address, std::size_t size);

/// Sets `block` to the one at `address` and says whether there is one.
bool FindBlock(const void* address, TBlock& block);

/// Marks the live block at `address` freed; false if it is not live, and then sets `block` to what
/// is known of it.
bool MarkFreed(const void* address, TBlock& block);

/// Takes the block at `address` out.
void RemoveBlock(const void* address);

/// Calls `visit` with each live block and `context`, under the table's lock, so that none is added
/// or freed meanwhile: `visit` may neither allocate nor free, nor call what might.
void ForEachLiveBlock(void (*visit)(const TBlock& block, void* context), void* context);

}  // namespace lumora::test::guard
