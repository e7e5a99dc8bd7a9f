#include "engine/lu_bitmap.h"
#include "engine/lu_utils.h"
#include "host/graphics/bitmap.h"
#include "tests/support/support.h"

namespace lumora::test {
namespace {

using TRuns = std::vector<TRect>;

TRuns RunsOf(const PRgnData& data) {
  const auto* const first = reinterpret_cast<const TRect*>(data->Buffer);
  return {first, first + data->rdh.nCount};
}

TRect BoxOf(const TRegionHandle& region) {
  RECT box{};
  EXPECT_NE(GetRgnBox(region.Get(), &box), ERROR);
  return FromSystem(box);
}

TEST(Regions, RunsFollowTheKeyOrTheAlpha) {
  TluBitmap bitmap(4, 1);
  std::ranges::copy(std::array{0U, luRed, AlphaMask | luTransparent, luRed}, bitmap.GetBits());
  PRgnData data;
  EXPECT_EQ(CreateRegionDataFromBitmap(bitmap, data, 10, 20), 64U);
  EXPECT_EQ(RunsOf(data), (TRuns{{10, 20, 12, 21}, {13, 20, 14, 21}}));
  EXPECT_EQ(FromSystem(data->rdh.rcBound), bitmap.GetRect());
  EXPECT_EQ(BoxOf(CreateRegionFromBitmap2(bitmap, 10, 20)), (TRect{11, 20, 14, 21}));

  bitmap.Clear(luTransparent);
  EXPECT_EQ(CreateRegionDataFromBitmap(bitmap, data, 0, 0), 32U);
  EXPECT_EQ(BoxOf(CreateRegionFromBitmap(bitmap, 0, 0)), TRect{});
  EXPECT_FALSE(CreateRegionFromBitmap(TluBitmap(), 0, 0));
  EXPECT_EQ(CreateRegionDataFromBitmap2(TluBitmap(), data, 0, 0), 0U);
  EXPECT_EQ(data->rdh.nCount, 0U);  // The last block stays.
}

TEST(Regions, AnyNumberOfRunsIsGathered) {
  TluBitmap checker(120, 100);
  for (int y = 0; y < 100; ++y) {
    for (int x = y % 2; x < 120; x += 2) checker.SetPixel(x, y, luRed);
  }
  const TRegionHandle region = CreateRegionFromBitmap2(checker, 0, 0);
  EXPECT_EQ(GetRegionData(region.Get(), 0, nullptr), 32U + 6000 * 16);
  EXPECT_TRUE(PtInRegion(region.Get(), 119, 99));
}

TEST(Regions, APictureIsMaskedInAWhiteFrame) {
  TPicture picture;
  EXPECT_FALSE(CreateRegionFromPicture(picture, 4, 4, clRed, mmExclude));
  picture.GetBitmap().SetSize(4, 4);
  FillRect(picture.GetBitmap().GetCanvas(), {0, 0, 4, 3}, clRed);

  const auto region = [&](int side, TColor color, TluMaskMode mode) {
    return CreateRegionFromPicture(picture, side, side, color, mode);
  };
  EXPECT_EQ(BoxOf(region(4, clRed, mmInclude)), (TRect{0, 0, 4, 3}));
  EXPECT_EQ(BoxOf(region(4, clRed, mmExclude)), (TRect{0, 3, 4, 4}));
  EXPECT_EQ(BoxOf(region(9, clWhite, mmExclude)), (TRect{0, 0, 4, 3}));
  EXPECT_FALSE(region(4, clBlue, mmInclude));
}

}  // namespace
}  // namespace lumora::test
