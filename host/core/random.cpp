#include "host/core/random.h"

#include <chrono>

#include "host/core/random_step.h"

namespace lumora::host {
namespace {

std::uint32_t RandSeed = 0;

}  // namespace

void Randomize() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  RandSeed = static_cast<std::uint32_t>(now.count());
}

int Random(int range) { return NextRandom(RandSeed, range); }

std::uint32_t GetRandSeed() { return RandSeed; }

void SetRandSeed(std::uint32_t seed) { RandSeed = seed; }

}  // namespace lumora::host
