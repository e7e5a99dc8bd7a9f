#include "engine/pixels/kernel_set.h"

#include <array>
#include <cstddef>

#include "engine/pixels/blur.h"
#include "engine/pixels/kernels.h"

// The plain routines are those of lumora::pixels itself, but for the blur, which has a name of its
// own beside the two that dispatch.
#define LU_INSTRUCTION_SET plain
namespace lumora::pixels::plain {
constexpr auto* Blur = &PlainBlur;
}  // namespace lumora::pixels::plain
#include "engine/pixels/gather_kernels.h"

namespace lumora::pixels {

namespace sse2 {
extern const TKernelSet Kernels;
}
namespace avx2 {
extern const TKernelSet Kernels;
}

namespace {

constexpr TKernelSet PlainKernels = plain::GatherKernels("plain");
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
