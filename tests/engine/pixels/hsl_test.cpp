#include "engine/pixels/hsl.h"

#include <gtest/gtest.h>

namespace lumora::pixels {
namespace {

TEST(Hsl, ColorsSurviveTheRoundTrip) {
  for (TluColor color = 0; color < 0x1000000; color += 1021) {
    ASSERT_EQ(FromHsl(ToHsl(color)), color | AlphaMask);
  }
}

// Many of these channels lie next to a half, where one digit too many rounds the other way. The
// digest was worked out apart from this code, rounding to single precision after each operation.
TEST(Hsl, EveryProcessorRoundsAlike) {
  std::uint32_t digest = 0;
  for (TluColor color = 0; color < 0x1000000; color += 251) {
    const THsl hsl = ToHsl(color);
    digest = digest * 31 + FromHsl({hsl.H + 0.25F, hsl.S / 2, hsl.L});
  }
  EXPECT_EQ(digest, 0x7B1E6211U);
}

}  // namespace
}  // namespace lumora::pixels
