/*
 * Builds the SSE2 kernel table at compile time, with external linkage.
 */
#include "engine/pixels/vector/kernel_set.h"

namespace lumora::pixels::sse2 {

extern constexpr TKernelSet Kernels = GatherKernels("SSE2");

}  // namespace lumora::pixels::sse2
