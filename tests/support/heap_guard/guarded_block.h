#pragma once

// How the heap guard lays out a block that it hands out: the caller's bytes, then a tail of at
// least MinTail bytes of TailByte, which a write past the end changes. A freed block is filled with
// FreedByte while the guard holds it back from the heap, which a write after the free changes.
// The heap's own record stays in front of the block, so that the heap, and whatever walks it,
// finds the block where the caller does.

#include <cstddef>
#include <cstdint>

namespace lumora::test::guard {

constexpr std::size_t MinTail = 32;
constexpr std::uint8_t TailByte = 0xA7;
constexpr std::uint8_t FreedByte = 0xE5;

/// The bytes to ask the heap for, for a block of `size` bytes; 0 if that is too many.
std::size_t BytesInHeap(std::size_t size);

/// Writes the tail of a block of `size` bytes.
void WriteTail(void* block, std::size_t size);
/// Fills the caller's bytes of a block of `size` bytes that is freed, and writes its tail again.
void FillFreed(void* block, std::size_t size);

constexpr std::size_t NoFault = SIZE_MAX;
/// The offset of the first byte of a block of `size` bytes that is not as the guard left it: in
/// its tail, and if it is freed, in it too; or NoFault.
std::size_t FirstFault(const void* block, std::size_t size, bool freed);

}  // namespace lumora::test::guard
