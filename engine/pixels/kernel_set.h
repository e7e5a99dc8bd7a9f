#pragma once

#include <cstdint>
#include <span>

#include "engine/pixels/cells.h"
#include "engine/pixels/image_view.h"

namespace lumora::pixels {

/// The routines that have a variant for each instruction set. All variants give the same pixels,
/// also where a row overlaps itself; kernels.h, cells.h and blur.h say which.
struct TKernelSet {
  const char* Name;
  void (*MmxLineAlphaBlend)(const TluColor* src, TluColor* dst, int count);
  void (*LineTransparent)(const TluColor* src, TluColor* dst, int count);
  void (*LineVisible)(const TluColor* src, TluColor* dst, int count);
  void (*MoveLongword)(const void* src, void* dst, int count);
  void (*FillLongword)(void* dst, int count, std::uint32_t value);
  void (*FillAlpha)(void* dst, int count, std::uint8_t alpha);
  void (*ClearAlpha)(void* bits, int count, std::uint32_t color);
  void (*MaskedBlend)(const std::uint8_t* mask, TluColor* over, const TluColor* under,
                      TluColor* result, int count);
  void (*TransposeCells)(TSourceCells src, TTargetCells dst, int width, int height);
  void (*OffsetCells)(const std::uint8_t* src, std::uint8_t* dst, int count, int offset);
  /// Takes what PlainBlur takes.
  void (*Blur)(TImageView src, TImageView dst, int radius);
};

/// The sets that this processor and system can run, from the plain one to the fastest.
std::span<const TKernelSet* const> SupportedKernels();
const TKernelSet& FastestKernels();

}  // namespace lumora::pixels
