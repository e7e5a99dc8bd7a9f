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

// The region as the picture drawn at its own size in the corner of a white frame makes it.
TRegionHandle Expected(const TPicture& picture, TSize frame, TColor mask, TluMaskMode mode) {
  TluBitmap drawn(frame.Width, frame.Height);
  drawn.Clear(luWhite);
  drawn.GetCanvas().Draw(0, 0, *picture.GetGraphic());
  TRegionHandle region(CreateRectRgn(0, 0, 0, 0));
  for (int y = 0; y < frame.Height; ++y) {
    for (int x = 0; x < frame.Width; ++x) {
      const bool masked = ToRGB(drawn.GetPixel(x, y)) == ToRGB(luColor(mask, 255));
      if (masked != (mode == mmInclude)) continue;
      const TRegionHandle pixel(CreateRectRgn(x, y, x + 1, y + 1));
      CombineRgn(region.Get(), region.Get(), pixel.Get(), RGN_OR);
    }
  }
  return region;
}

TEST(Regions, APictureInALargerOrSmallerFrameGivesTheSameShape) {
  TPicture picture;
  picture.GetBitmap().SetSize(7, 5);
  TCanvas& canvas = picture.GetBitmap().GetCanvas();
  FillRect(canvas, {0, 0, 7, 5}, clWhite);
  FillRect(canvas, {1, 1, 7, 3}, clRed);  // touches the right edge
  FillRect(canvas, {2, 3, 4, 5}, clBlue);
  for (const TSize frame : {TSize{7, 5}, TSize{12, 9}, TSize{4, 3}, TSize{7, 8}, TSize{10, 5}}) {
    for (const TColor mask : {clWhite, clRed, clBlue, clLime}) {
      for (const TluMaskMode mode : {mmInclude, mmExclude}) {
        const TRegionHandle actual =
            CreateRegionFromPicture(picture, frame.Width, frame.Height, mask, mode);
        const TRegionHandle expected = Expected(picture, frame, mask, mode);
        TRect box{};
        const bool none = GetRgnBox(expected.Get(), reinterpret_cast<RECT*>(&box)) == NULLREGION;
        ASSERT_EQ(!actual, none) << frame.Width << "x" << frame.Height << " " << mask;
        if (actual) {
          EXPECT_TRUE(EqualRgn(actual.Get(), expected.Get())) << frame.Width << " " << mask;
        }
      }
    }
  }
}

TEST(Regions, AFrameFarLargerThanThePictureTakesOnlyThePicturesPixels) {
  TPicture picture;
  picture.GetBitmap().SetSize(4, 4);
  FillRect(picture.GetBitmap().GetCanvas(), {0, 0, 4, 4}, clRed);
  // As a whole image, the frame would take 3.6 GB.
  const TRegionHandle region = CreateRegionFromPicture(picture, 30000, 30000, clRed, mmExclude);
  EXPECT_EQ(BoxOf(region), (TRect{0, 0, 30000, 30000}));
  EXPECT_FALSE(PtInRegion(region.Get(), 3, 3));
  EXPECT_TRUE(PtInRegion(region.Get(), 4, 3));
  EXPECT_TRUE(PtInRegion(region.Get(), 29999, 29999));
}

}  // namespace
}  // namespace lumora::test
