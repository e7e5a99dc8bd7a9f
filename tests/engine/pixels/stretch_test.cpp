/*
 * Checks how stretching picks source pixels and how tiling cuts tiles. Each stretch case runs once
 * as a row and once as a column with the same expected values. Each tile call records the tile's
 * place and the part of the picture that it shows.
 */
#include "engine/pixels/stretch.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/pixels/rects.h"

namespace lumora::pixels {
namespace {

using host::TRect;
using TLine = std::vector<TluColor>;

constexpr TRect Everything{INT_MIN, INT_MIN, INT_MAX, INT_MAX};

void Copy(const TluColor* src, TluColor* dst, int count) { std::copy_n(src, count, dst); }

TEST(Stretch, MapsColumnsAndRowsAlike) {
  // The expected values fit a step of (source size - 1) / (destination size - 1): 2 pixels over 5
  // give the positions 0, 0.25, 0.5, 0.75 and 1, which truncate to 0, 0, 0, 0 and 1. NearestEven
  // takes 0.5 to 0 but 1.5 to 2.
  const struct {
    int SrcFrom, SrcTo, DstFrom, DstTo;
    TSampling Sampling;
    TLine Expected;
  } cases[] = {
      {0, 2, 0, 5, TSampling::Truncate, {1, 1, 1, 1, 2}},
      {0, 2, 0, 5, TSampling::NearestEven, {1, 1, 1, 2, 2}},
      {1, 3, 0, 5, TSampling::NearestEven, {2, 2, 3, 3, 3}},
      {1, 5, 2, 3, TSampling::Truncate, {0, 0, 3, 0, 0}},
      {0, 6, -2, 4, TSampling::Truncate, {3, 4, 5, 6, 0}},
      // 5 / 6 is a little less in single precision, so the last pixel is not reached.
      {0, 6, -2, 5, TSampling::Truncate, {2, 3, 4, 5, 5}},
      {0, 6, INT_MIN, INT_MAX, TSampling::Truncate, {3, 3, 3, 3, 3}},
      {0, 7, 0, 5, TSampling::Truncate, {0, 0, 0, 0, 0}},
      {-1, 2, 0, 5, TSampling::Truncate, {0, 0, 0, 0, 0}},
      {INT_MIN, INT_MAX, 0, 5, TSampling::Truncate, {0, 0, 0, 0, 0}},
      {0, 2, 5, 0, TSampling::Truncate, {0, 0, 0, 0, 0}},
  };
  // No source pixel is 0, so a 0 in the result means that nothing was drawn there.
  TLine src{1, 2, 3, 4, 5, 6};
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    TLine row(5);
    Stretch({row.data(), 5, 1}, {c.DstFrom, 0, c.DstTo, 1}, Everything, {src.data(), 6, 1},
            {c.SrcFrom, 0, c.SrcTo, 1}, c.Sampling, Copy);
    EXPECT_EQ(row, c.Expected);
    TLine column(5);
    Stretch({column.data(), 1, 5}, {0, c.DstFrom, 1, c.DstTo}, Everything, {src.data(), 1, 6},
            {0, c.SrcFrom, 1, c.SrcTo}, c.Sampling, Copy);
    EXPECT_EQ(column, c.Expected);
  }
}

TEST(Tiles, OnlyTheVisibleOnesAreVisited) {
  std::vector<TRect> seen;
  const auto note = [&](const TRect& tile, const TRect& part) {
    seen.insert(seen.end(), {tile, part});
  };
  // The grid starts at the corner of the first rectangle: INT_MIN + 2147483650 is 2, so tiles of
  // 10 begin at -8 and at 2.
  ForEachTile(Everything, {1, 1, 11, 11}, {0, 2, 3, 3}, note);
  ForEachTile({0, 0, 25, 15}, {1, 1, 11, 11}, {20, 10, INT_MAX, INT_MAX}, note);
  // This tile has no width, so nothing may be added to the list.
  ForEachTile({0, 0, 25, 15}, {1, 1, 1, 11}, Everything, note);
  EXPECT_EQ(seen, (std::vector<TRect>{{-8, 2, 2, 12},
                                      {1, 1, 11, 11},
                                      {2, 2, 12, 12},
                                      {1, 1, 11, 11},
                                      {20, 10, 25, 15},
                                      {1, 1, 6, 6}}));
}

}  // namespace
}  // namespace lumora::pixels
