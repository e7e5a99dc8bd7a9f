/*
 * Checks the row and rectangle kernels in two ways. Small tables with known answers fix the
 * rounding, the handling of the key colour, the copy order and the corners. Then all supported
 * sets run on the same mixed pixels and must agree with the first set or with the plain function,
 * also where source and destination overlap.
 */
#include "engine/pixels/kernels.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <vector>

#include "engine/pixels/kernel_set.h"

namespace lumora::pixels {
namespace {

using testing::Each;
using testing::ElementsAre;
using TRow = std::vector<TluColor>;

/// Noise that is rich in what the kernels treat specially.
TRow MixedPixels(int count) {
  std::mt19937 random(count);
  TRow row(count);
  for (TluColor& pixel : row) {
    pixel = random();
    // About a quarter of the pixels get the key colour, and about a third an alpha of exactly 0 or
    // 255.
    if (random() % 4 == 0) pixel = WithAlpha(luTransparent, AlphaOf(pixel));
    if (random() % 3 == 0) pixel = WithAlpha(pixel, random() % 2 ? 0 : 255);
  }
  return row;
}

TEST(Kernels, BlendAsEachVariantRounds) {
  const struct {
    TluColor Src, Dst, Plain, MmxPixel, MmxLine;
  } cases[] = {
      {0x80FF0000, 0xFF0000FF, 0xFF7F007E, 0xBF7F007F, 0xBF7F007F},
      {0xFFFF0000, 0xFF0000FF, 0xFFFF0000, 0xFFFE0000, 0xFFFF0000},
      {0x00FF0000, 0x120000FF, 0x120000FF, 0x120000FF, 0x120000FF},
      {0x80FFFFFF, 0x00000000, 0xFF7F7F7F, 0x407F7F7F, 0x407F7F7F},
  };
  for (const auto& c : cases) {
    const auto line = [&](auto kernel) {
      TRow dst(11, c.Dst);
      // The temporary source row lives until the end of this statement, so its pointer stays valid
      // during the call.
      kernel(TRow(11, c.Src).data(), dst.data(), 11);
      return dst;
    };
    EXPECT_EQ(PlainPixelAlphaBlend(c.Src, c.Dst), c.Plain);
    EXPECT_EQ(MmxPixelAlphaBlend(c.Src, c.Dst), c.MmxPixel);
    EXPECT_THAT(line(PlainLineAlphaBlend), Each(c.Plain));
    for (const TKernelSet* set : SupportedKernels()) {
      EXPECT_THAT(line(set->MmxLineAlphaBlend), Each(c.MmxLine)) << set->Name;
    }
  }
}

TEST(Kernels, KnowTheKeyColourWhateverItsAlpha) {
  TRow src = {0x00102030, 0xFF7F007F, 0x007F007F, 0xFF7F007E};
  TRow dst = {1, 2, 3, 4};
  LineTransparent(src.data(), dst.data(), 4);
  EXPECT_THAT(dst, ElementsAre(0xFF102030, 2, 3, 0xFF7F007E));
  // The alpha 0x12 in the key argument plays no part in the match.
  ClearAlpha(src.data(), 4, 0x127F007F);
  EXPECT_THAT(src, ElementsAre(0x00102030, 0x007F007F, 0x007F007F, 0xFF7F007E));
}

TEST(Kernels, MoveInAscendingOrder) {
  TRow row = {1, 2, 3, 4};
  MoveLongword(&row[1], row.data(), 3);
  EXPECT_THAT(row, ElementsAre(2, 3, 4, 4));
  // Moving up by one reads each pixel after it was overwritten, so the first value spreads through
  // the row. A memmove would give 2, 2, 3, 4 and fail here.
  MoveLongword(row.data(), &row[1], 3);
  EXPECT_THAT(row, Each(2));
}

TEST(Kernels, FillRectanglesWithTheirCorners) {
  TRow image(9);
  FillLongwordRect(image.data(), 3, 0, 1, 1, 2, 2, 7);
  FillAlphaRect(image.data(), 3, 0, 0, 0, 1, 1, 0x80);
  // The left edge lies right of the right edge, and in the next call the top lies below the
  // bottom. Both must draw nothing.
  FillLongwordRect(image.data(), 3, 3, 2, 0, 1, 2, 9);
  FillAlphaRect(image.data(), 3, 3, 0, 2, 2, 1, 9);
  EXPECT_THAT(image, ElementsAre(0x80000000, 0x80000000, 0, 0x80000000, 0x80000007, 7, 0, 7, 7));
}

TEST(Kernels, VariantsAgreeAtAnyLengthAlignmentAndOverlap) {
  const TRow original = MixedPixels(128);
  for (const int count : {INT_MIN, -1, 0, 1, 3, 4, 7, 8, 9, 17, 37}) {
    // The sources start at 50, so the destinations lie before, across and after them. The longest
    // run from 91 ends exactly at the row's 128 pixels.
    for (const int to : {0, 1, 2, 39, 41, 42, 46, 49, 50, 51, 53, 54, 57, 58, 59, 91}) {
      const auto run = [&](const TKernelSet& set) {
        std::vector<TRow> rows(7, original);
        set.LineVisible(&rows[6][50], &rows[6][to], count);
        set.MmxLineAlphaBlend(&rows[0][50], &rows[0][to], count);
        set.LineTransparent(&rows[1][50], &rows[1][to], count);
        set.MoveLongword(&rows[2][50], &rows[2][to], count);
        set.FillLongword(&rows[3][to], count, 0x12345678);
        set.FillAlpha(&rows[4][to], count, 0x9A);
        set.ClearAlpha(&rows[5][to], count, WithAlpha(luTransparent, 0x40));
        return rows;
      };
      const auto plain = run(*SupportedKernels().front());
      for (const TKernelSet* set : SupportedKernels().subspan(1)) {
        ASSERT_EQ(run(*set), plain) << set->Name << ": " << count << " pixels to " << to;
      }
    }
  }
}

TEST(Kernels, VariantsBlendAlikeAtEveryAlpha) {
  TRow src = MixedPixels(256 * 64);
  for (std::size_t i = 0; i < src.size(); ++i) src[i] = WithAlpha(src[i], i % 256);
  const auto run = [&](auto kernel) {
    // The destination is 256 pixels longer than the source, so writing past the count shows.
    TRow dst = MixedPixels(256 * 65);
    kernel(src.data(), dst.data(), static_cast<int>(src.size()));
    return dst;
  };
  const TRow plain = run(MmxLineAlphaBlend);
  for (const TKernelSet* set : SupportedKernels())
    EXPECT_EQ(run(set->MmxLineAlphaBlend), plain) << set->Name;
}

}  // namespace
}  // namespace lumora::pixels
