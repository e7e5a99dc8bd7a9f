#pragma once

// The headers of this folder are compiled once for each instruction set, by sse2.cpp and avx2.cpp
// alone, each time into a namespace of that name. The linker keeps one copy of every inline
// function from outside that namespace, and must not find an AVX2 one: so the routines that go into
// a TKernelSet are flattened.

#include <cstdint>
#include <cstring>

#include "engine/pixels/color.h"

#ifdef __AVX2__
#define LU_INSTRUCTION_SET avx2
#define LU_VECTOR [[gnu::vector_size(32)]]
#else
#define LU_INSTRUCTION_SET sse2
#define LU_VECTOR [[gnu::vector_size(16)]]
#endif

namespace lumora::pixels::LU_INSTRUCTION_SET {

/// One register, seen as lanes of four types. A comparison gives -1 in each lane where it holds.
using TPixels LU_VECTOR = TluColor;
using TWords LU_VECTOR = std::uint16_t;
using TIntegers LU_VECTOR = std::int32_t;
using TFloats LU_VECTOR = float;

/// The number of pixels in a register.
inline constexpr int Lanes = sizeof(TPixels) / sizeof(TluColor);

/// Neither needs an aligned address.
template <class TVector = TPixels>
TVector Load(const TluColor* from) {
  TVector pixels;
  std::memcpy(&pixels, from, sizeof pixels);
  return pixels;
}
template <class TVector>
void Store(TluColor* to, TVector pixels) {
  std::memcpy(to, &pixels, sizeof pixels);
}

}  // namespace lumora::pixels::LU_INSTRUCTION_SET
