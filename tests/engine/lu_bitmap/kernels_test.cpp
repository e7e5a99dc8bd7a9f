/*
 * Checks that the blend function pointers agree for one pixel and for a line, and that Blur
 * weights neighbours by distance.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/lu_bitmap.h"
#include "engine/lu_utils.h"

namespace lumora {
namespace {

TEST(KernelPointers, HoldTheMmxBlendOnAProcessorThatHasIt) {
  ASSERT_TRUE(HasMMX());
  const TluColor src = 0x80FF0000;
  TluColor dst = 0xFF0000FF;
  EXPECT_EQ(PixelAlphaBlendFunc(src, dst), 0xBF7F007F);
  LineAlphaBlendFunc(&src, &dst, 1);
  EXPECT_EQ(dst, 0xBF7F007F);
}

TEST(BitmapBlur, SpreadsColourAndMakesOpaqueFromRadiusOne) {
  TluBitmap bitmap(3, 1);
  const auto pixels = [&] { return std::vector(bitmap.GetBits(), bitmap.GetBits() + 3); };
  bitmap.SetPixel(1, 0, 0x40FF8004);
  Blur(bitmap, 0);
  EXPECT_THAT(pixels(), testing::ElementsAre(0, 0x40FF8004, 0));
  Blur(bitmap, 1);
  // Weights of 1, 2 and 1 quarters: 0xFF gives 0x7F in the middle and 0x3F beside it, and the
  // alpha of 0x40 is ignored.
  EXPECT_THAT(pixels(), testing::ElementsAre(0xFF3F2001, 0xFF7F4002, 0xFF3F2001));
}

}  // namespace
}  // namespace lumora
