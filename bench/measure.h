#pragma once

// What the benchmark and its yardsticks share: the frame, the pictures and the clock.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <random>
#include <span>

namespace lumora::bench {

inline constexpr int FrameWidth = 1920;
inline constexpr int FrameHeight = 1080;

inline void FillOpaque(std::span<std::uint32_t> pixels) {
  std::mt19937 random(1);
  for (std::uint32_t& pixel : pixels) pixel = random() | 0xFF000000;
}

/// No pixel is invisible or opaque, and the colours are valid as premultiplied ones too.
inline void FillTranslucent(std::span<std::uint32_t> pixels) {
  std::mt19937 random(2);
  for (std::uint32_t& pixel : pixels) pixel = (random() & 0x3F7F7F7F) | 0x80000000;
}

/// The best of many runs: whatever else the machine does can only add to a time.
double BestMilliseconds(auto work, int runs = 100) {
  using TClock = std::chrono::steady_clock;
  auto best = TClock::duration::max();
  for (int run = 0; run < runs; ++run) {
    const auto start = TClock::now();
    work();
    best = std::min(best, TClock::now() - start);
  }
  return std::chrono::duration<double, std::milli>(best).count();
}

}  // namespace lumora::bench
