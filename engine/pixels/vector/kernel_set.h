#pragma once

#include "engine/pixels/kernel_set.h"
#include "engine/pixels/vector/blur.h"
#include "engine/pixels/vector/fade.h"
#include "engine/pixels/vector/row_kernels.h"

namespace lumora::pixels::LU_INSTRUCTION_SET {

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
