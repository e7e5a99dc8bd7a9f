#pragma once

#include <cstdint>

namespace lumora::host {

/// Advances the generator whose state is `seed`, and gives a number from 0 to `range` - 1.
constexpr int NextRandom(std::uint32_t& seed, int range) {
  seed = seed * 134775813U + 1;
  return static_cast<int>(std::uint64_t{seed} * static_cast<std::uint32_t>(range) >> 32);
}

}  // namespace lumora::host
