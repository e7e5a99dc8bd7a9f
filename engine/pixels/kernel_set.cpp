#include "engine/pixels/kernel_set.h"

#include <array>
#include <cstddef>

#include "engine/pixels/blur.h"
#include "engine/pixels/kernels.h"

namespace lumora::pixels {

namespace sse2 {
extern const TKernelSet Kernels;
}
namespace avx2 {
extern const TKernelSet Kernels;
}

namespace {

constexpr TKernelSet PlainKernels = {
    .Name = "plain",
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
    .Blur = PlainBlur,
};
constexpr std::array AllKernels = {&PlainKernels, &sse2::Kernels, &avx2::Kernels};

std::size_t CountSupported() {
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx2")) return 3;  // Only if the system saves the wide registers.
  return __builtin_cpu_supports("sse2") ? 2 : 1;
}

}  // namespace

std::span<const TKernelSet* const> SupportedKernels() {
  static const std::size_t count = CountSupported();
  return {AllKernels.data(), count};
}

const TKernelSet& FastestKernels() { return *SupportedKernels().back(); }

}  // namespace lumora::pixels
