/*
 * Checks the blur against a slow reference that follows the definition. The reference weighs rows
 * and returns them transposed, so two runs blur both directions and restore the orientation. Each
 * supported kernel set must match it exactly; further tests aim at the division, the largest
 * radius and a separate source.
 */
#include "engine/pixels/blur.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <random>
#include <utility>
#include <vector>

#include "engine/pixels/kernel_set.h"

namespace lumora::pixels {
namespace {

using testing::ElementsAre;
using TPixels = std::vector<TluColor>;

// The length is also the seed, so a second call with the same count gives the same pixels.
TPixels Noise(int count) {
  TPixels pixels(count);
  std::ranges::generate(pixels, std::mt19937(count));
  return pixels;
}

/// Blurs the rows by the definition, and returns them as columns.
TPixels WeighAndTranspose(const TPixels& in, int width, int height, int radius) {
  TPixels out(in.size(), AlphaMask);
  for (int x = 0; x < width; ++x) {
    std::vector<std::int64_t> weights(width);
    // Positions past an end count as the end pixel, so the weights add up to (radius + 1) squared.
    // With radius 1 and width 2, column 0 gets 1 + 2 = 3 and column 1 gets 1.
    for (int i = -radius; i <= radius; ++i)
      weights[std::clamp(x + i, 0, width - 1)] += radius + 1 - std::abs(i);
    for (int y = 0; y < height; ++y) {
      for (const int shift : {0, 8, 16}) {
        std::int64_t sum = 0;
        for (int i = 0; i < width; ++i) sum += weights[i] * (in[y * width + i] >> shift & 0xFF);
        out[x * height + y] |= sum / (radius + 1) / (radius + 1) << shift;
      }
    }
  }
  return out;
}

TEST(StackBlur, EveryVariantGivesTheWeightedMeans) {
  for (const auto& [width, height] : {std::pair{1, 1}, {1, 9}, {70, 2}, {8, 8}, {37, 21}}) {
    for (const int radius : {1, 2, 9, 50, 89, 90, 2890, 2891, 5000}) {
      const TPixels original = Noise(width * height);
      const TPixels expected = WeighAndTranspose(WeighAndTranspose(original, width, height, radius),
                                                 height, width, radius);
      for (const TKernelSet* set : SupportedKernels()) {
        TPixels pixels = original;
        const TImageView view{pixels.data(), width, height};
        set->Blur(view, view, radius);
        ASSERT_EQ(pixels, expected)
            << set->Name << ": " << width << " x " << height << ", radius " << radius;
      }
    }
  }
}

// A sum that is a multiple of the divisor, or one short of it, shows an inexact division.
TEST(StackBlur, DividesExactly) {
  for (int radius = 1; radius <= 2890; radius += radius < 130 ? 1 : 92) {
    for (const TKernelSet* set : SupportedKernels()) {
      // The window of pixel 0 stops just before the darker last pixel. The window of pixel 1 takes
      // it in with weight 1, so each channel's sum falls one short and must truncate to one less.
      TPixels column(radius + 2, 0xFFFFFDC7);
      column.back() -= 0x010101;
      const TImageView view{column.data(), 1, radius + 2};
      set->Blur(view, view, radius);
      ASSERT_EQ(column[0], 0xFFFFFDC7) << set->Name << ", radius " << radius;
      ASSERT_EQ(column[1], 0xFFFEFCC6) << set->Name << ", radius " << radius;
    }
  }
}

TEST(StackBlur, StaysExactWithTheLargestRadius) {
  TPixels pixels = {0x00FF00FE, 0x00FFFF00};
  // With n = 2^31 the near pixel weighs n(n + 1) / 2 and the far one n(n - 1) / 2. Blue is thus
  // just over 127 in the first pixel and just under it in the second.
  Blur({pixels.data(), 2, 1}, INT_MAX);
  EXPECT_THAT(pixels, ElementsAre(0xFFFF7F7F, 0xFFFF7F7E));
}

TEST(StackBlur, FromASourceEqualsCopyingFirst) {
  for (const int radius : {-1, 0, 3}) {
    TPixels src = Noise(13 * 10);
    TPixels dst = Noise(20 * 12);
    TPixels expected = dst;
    const TImageView from{src.data(), 13, 10};
    const auto bottomUpPart = [](TPixels& pixels) {
      return TImageView{&pixels[20 * 11], 20, 12, -20}.Part(2, 1, 13, 10);
    };
    for (int y = 0; y < 10; ++y)
      std::ranges::copy(from.Row(y), bottomUpPart(expected).Row(y).begin());
    if (radius > 0) PlainBlur(bottomUpPart(expected), bottomUpPart(expected), radius);

    Blur(from, bottomUpPart(dst), radius);
    // The whole buffer is compared, so a write outside the 13 x 10 part shows too.
    EXPECT_EQ(dst, expected) << "radius " << radius;
    EXPECT_EQ(src, Noise(13 * 10));
  }
  Blur({}, 3);
}

}  // namespace
}  // namespace lumora::pixels
