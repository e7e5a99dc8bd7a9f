#include "tests/support/heap_guard/guarded_block.h"

#include <cstring>

namespace lumora::test::guard {
namespace {

// Blocks of whole units of the heap leave none of its own slack after the tail.
constexpr std::size_t Unit = 16;

std::size_t TailOf(std::size_t size) { return BytesInHeap(size) - size; }

std::size_t FirstOtherThan(const std::uint8_t* bytes, std::size_t count, std::uint8_t value) {
  // A word at a time first: freed blocks of megabytes are checked too.
  const std::uint64_t words = 0x0101010101010101u * value;
  std::size_t index = 0;
  for (std::uint64_t word = 0; index + sizeof word <= count; index += sizeof word) {
    std::memcpy(&word, bytes + index, sizeof word);
    if (word != words) break;
  }
  for (; index < count; ++index) {
    if (bytes[index] != value) return index;
  }
  return NoFault;
}

}  // namespace

std::size_t BytesInHeap(std::size_t size) {
  constexpr std::size_t Most = SIZE_MAX / 2;
  return size > Most ? 0 : (size + MinTail + Unit - 1) / Unit * Unit;
}

void WriteTail(void* block, std::size_t size) {
  std::memset(static_cast<std::uint8_t*>(block) + size, TailByte, TailOf(size));
}

void FillFreed(void* block, std::size_t size) {
  std::memset(block, FreedByte, size);
  WriteTail(block, size);
}

std::size_t FirstFault(const void* block, std::size_t size, bool freed) {
  const auto* const bytes = static_cast<const std::uint8_t*>(block);
  if (freed) {
    const std::size_t inside = FirstOtherThan(bytes, size, FreedByte);
    if (inside != NoFault) return inside;
  }
  const std::size_t after = FirstOtherThan(bytes + size, TailOf(size), TailByte);
  return after == NoFault ? NoFault : size + after;
}

}  // namespace lumora::test::guard
