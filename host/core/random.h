#pragma once

// The one random generator that the whole process shares. It is for the GUI thread.

#include <cstdint>

#include "host/core/api.h"

namespace lumora::host {

/// Seeds the generator from the clock.
LU_HOST_API void Randomize();
/// The next number from 0 to `range` - 1; 0 when `range` is 0.
LU_HOST_API int Random(int range);
LU_HOST_API std::uint32_t GetRandSeed();
LU_HOST_API void SetRandSeed(std::uint32_t seed);

}  // namespace lumora::host
