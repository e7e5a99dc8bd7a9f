#include "engine/pixels/hsl.h"

#include <gtest/gtest.h>

#include <climits>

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

TEST(Hsl, AHueTurnsRoundAndASaturationStopsAtItsEnds) {
  const struct {
    int From, Delta, Hue, Saturation;  // In 255ths.
  } cases[] = {
      {0, 0, 0, 0},           {255, 0, 255, 255},
      {200, 56, 1, 1},        {0, -1, 254, 254},
      {255, 255, 255, 255},   {0, -255, 0, 0},
      {10, 510, 10, 255},     {10, -300, 220, 0},
      {0, INT_MAX, 127, 255}, {255, INT_MAX, 127, 255},
      {0, INT_MIN, 127, 0},   {255, INT_MIN, 127, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.From << " by " << c.Delta);
    const TSingle from = TSingle(static_cast<float>(c.From)) / 255;
    EXPECT_EQ((TurnedHue(from, c.Delta) * 255).Round(), c.Hue);
    EXPECT_EQ((MovedSaturation(from, c.Delta) * 255).Round(), c.Saturation);
  }
}

}  // namespace
}  // namespace lumora::pixels
