/*
 * Builds the AVX2 kernel table at compile time, with external linkage.
 */
#include "engine/pixels/vector/kernel_set.h"

namespace lumora::pixels::avx2 {

extern constexpr TKernelSet Kernels = GatherKernels("AVX2");

}  // namespace lumora::pixels::avx2
