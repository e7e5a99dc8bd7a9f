#include "engine/pixels/effects/stream.h"

#include <algorithm>
#include <vector>

#include "engine/pixels/rounding.h"
#include "host/core/random_step.h"

namespace lumora {
namespace {

constexpr int LongestDelay = 79;
constexpr int SmoothingPasses = 8;

/// How many rows each column lags behind. The seed is our own, so that the application's random
/// numbers do not start over after every transition.
std::vector<int> ColumnDelays(int width, int height) {
  std::uint32_t seed = static_cast<std::uint32_t>(width) * height;
  std::vector<int> delays(width);
  for (int& delay : delays) delay = host::NextRandom(seed, LongestDelay + 1);
  for (int pass = 1; pass <= SmoothingPasses; ++pass) {
    for (int x = pass; x < width - pass; ++x) {
      delays[x] = (delays[x - 1] + 2 * delays[x] + delays[x + 1]) / 4;
    }
  }
  return delays;
}

}  // namespace

void FadeStream(TluMatrixFade matrix, int width, int height, std::uint8_t percent) {
  const std::vector<int> delays = ColumnDelays(width, height);
  const int reach = pixels::MulDiv(height + LongestDelay, percent, 100);  // Without any delay.
  std::uint8_t* row = matrix.Cells;
  for (int y = 0; y <= reach && y < height; ++y, row += width) {
    const int lead = reach - y;
    if (lead >= LongestDelay) {
      std::fill_n(row, width, 255);
    } else {
      std::ranges::transform(delays, row, [lead](int delay) { return delay <= lead ? 255 : 0; });
    }
  }
}

}  // namespace lumora
