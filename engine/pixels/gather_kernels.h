#pragma once

// Included where the routines of one instruction set are declared, inside or beside the namespace
// lumora::pixels::LU_INSTRUCTION_SET, so that every set is filled by the same list.

#include "engine/pixels/kernel_set.h"

namespace lumora::pixels::LU_INSTRUCTION_SET {

/// The set of the routines that this namespace declares, or else that lumora::pixels declares: the
/// plain set takes the plain routines from there.
consteval TKernelSet GatherKernels(const char* name) {
  return {
      .Name = name,
      .MmxLineAlphaBlend = MmxLineAlphaBlend,
      .LineTransparent = LineTransparent,
      .LineVisible = LineVisible,
      .MoveLongword = MoveLongword,
      .FillLongword = FillLongword,
      .FillAlpha = FillAlpha,
      .ClearAlpha = ClearAlpha,
      .MaskedBlend = MaskedBlend,
      .TransposeCells = TransposeCells,
      .OffsetCells = OffsetCells,
      .Blur = Blur,
  };
}

}  // namespace lumora::pixels::LU_INSTRUCTION_SET
