/*
 * Checks the slide drawing against a slow model, and the slide effects against formulas. The model
 * looks up the cell for each position of a possibly rotated matrix and paints it pixel by pixel,
 * tile after tile. On random input it must give the same pixels as DrawSlide, in both images,
 * because painting also writes into the image it reads from. The later tests look at the cells
 * alone: what each one shows, and when it stays empty.
 */
#include "engine/pixels/effects/slide.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <tuple>
#include <vector>

#include "engine/pixels/kernels.h"
#include "engine/pixels/rounding.h"
#include "engine/pixels/slide_frame.h"

namespace lumora::pixels {
namespace {

using TCells = std::vector<TluPointSlide>;

struct TImage {
  int Width;
  int Height;
  std::vector<TluColor> Pixels = std::vector<TluColor>(static_cast<std::size_t>(Width * Height));

  TImageView View() { return {Pixels.data(), Width, Height}; }
  bool Has(int x, int y) const { return x >= 0 && x < Width && y >= 0 && y < Height; }
};

/// The alpha of the cell that is shown at (i, j), and the column and row that it shows.
std::array<int, 3> ReadCell(const TSlideMatrix& m, int i, int j) {
  // Width and Height are those of the turned matrix, while the cells are stored unturned, so a
  // quarter turn swaps the row length. With w = 3, h = 2 and rotation 1, position (0, 1) reads
  // cell (3 - 1 - 0) * 2 + 1 = 5. If that holds X = 1 and Y = 2, it shows column 3 - 1 - 2 = 0 and
  // row 1.
  const int w = m.Width;
  const int h = m.Height;
  const TluPointSlide p =
      m.Cells[std::array{j * w + i, (w - 1 - i) * h + j, (h - 1 - j) * w + (w - 1 - i),
                         i * h + (h - 1 - j)}[m.Rotation]];
  return {p.Alpha, std::array<int, 4>{p.X, w - 1 - p.Y, w - 1 - p.X, p.Y}[m.Rotation],
          std::array<int, 4>{p.Y, p.X, h - 1 - p.Y, h - 1 - p.X}[m.Rotation]};
}

void PlainCell(const TSlideMatrix& m, int ti, int tj, int i, int j, TImage& dest, TImage& result) {
  const int r = m.Resolution;
  // Tiles start tw apart: a width of 10 with 2 tiles gives 6, so they start at 0 and 6. The last
  // one runs past the edge, where Has skips its pixels.
  const int tw = result.Width / m.TileCount + 1;
  const int th = result.Height / m.TileCount + 1;
  const auto [alpha, column, row] = ReadCell(m, i, j);
  // The bounds are inclusive, so a cell covers r + 1 pixels each way and overlaps its neighbours
  // by one. The order of painting therefore shows in the result.
  for (int x = ti * tw; x <= ti * tw + r; ++x) {
    for (int y = tj * th; y <= tj * th + r; ++y) {
      const int px = x + r * i;
      const int py = y + r * j;
      const int sx = x + r * column;
      const int sy = y + r * row;
      if (!dest.Has(px, py) || !result.Has(px, py) || !dest.Has(sx, sy)) continue;
      if (sx < ti * tw || sx > (ti + 1) * tw || sy < tj * th || sy > (tj + 1) * th) continue;
      TluColor& s = dest.View().Row(sy)[sx];
      TluColor& target = result.View().Row(py)[px];
      if (alpha == 0 || AlphaOf(s) == 0) continue;
      // The new alpha stays in dest, so a later cell that reads this pixel finds it in place of
      // the first one.
      if (alpha != 255) s = WithAlpha(s, static_cast<std::uint8_t>(alpha));
      target = alpha == 255 ? s : MmxPixelAlphaBlend(s, target);
    }
  }
}

void PlainSlide(const TSlideMatrix& m, TImage& dest, TImage& result) {
  for (int ti = 0; ti < m.TileCount; ++ti)
    for (int tj = 0; tj < m.TileCount; ++tj)
      for (int i = 0; i < m.Width; ++i)
        for (int j = 0; j < m.Height; ++j) PlainCell(m, ti, tj, i, j, dest, result);
}

class SlideFrame : public testing::Test {
 protected:
  int Between(int low, int high) { return std::uniform_int_distribution(low, high)(FRandom); }

  /// A quarter of the pixels are invisible, and let earlier cells show.
  TImage RandomImage(int width, int height) {
    TImage image{width, height};
    for (TluColor& pixel : image.Pixels) pixel = FRandom() & (FRandom() % 4 ? ~0U : ~AlphaMask);
    return image;
  }

  /// Lays rectangles over each other, each with its own shift.
  void Scribble(TCells& cells, int width, int height, bool translucent) {
    const int longest = Between(0, 1) ? 2 : 100;
    for (int count = Between(1, 40); count > 0; --count) {
      const int left = Between(0, width - 1);
      const int top = Between(0, height - 1);
      const int right = std::min(left + Between(1, Between(0, 1) ? longest : 100), width);
      const int bottom = std::min(top + Between(1, longest), height);
      const int dx = Between(-width, width) / Between(1, 20);
      const int dy = Between(-height, height) / Between(1, 20);
      const int alpha = std::array{255, 255, 0, translucent ? Between(1, 254) : 255}[count % 4];
      for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
          cells[y * width + x] = {static_cast<std::uint8_t>(alpha),
                                  static_cast<std::int16_t>(x + dx),
                                  static_cast<std::int16_t>(y + dy)};
    }
  }

 private:
  // Seeded by default, so each run draws the same sequence and the round named by a failure can be
  // reached again.
  std::mt19937 FRandom;
};

TEST_F(SlideFrame, IsWhatPaintingEveryCellInTurnGives) {
  for (int round = 0; round < 1500; ++round) {
    TImage result = RandomImage(Between(1, 80), Between(1, 80));
    TImage dest = Between(0, 3) ? RandomImage(result.Width, result.Height)
                                : RandomImage(Between(0, 80), Between(0, 80));
    const int r = Between(0, 1) ? 1 : Between(2, 10);
    const int t = Between(0, 1) ? 1 : Between(2, 5);
    // The added cell makes the matrix cover a whole tile: a width of 80 with r = 3 and t = 2 gives
    // 14 columns, which are 42 pixels for a tile of 41.
    TSlideMatrix matrix{
        {}, result.Width / r / t + 1, result.Height / r / t + 1, TluRotation(round % 4), r, t};
    TCells cells(static_cast<std::size_t>(matrix.Width * matrix.Height));
    matrix.Cells = cells;
    const int kind = Between(0, 3);
    (kind == 0 ? ProcSlideCorner : ProcSlideInterlace)({cells.data()}, matrix.GetColumns(),
                                                       matrix.GetRows(), Between(0, 100));
    if (kind >= 2) Scribble(cells, matrix.GetColumns(), matrix.GetRows(), kind == 3);

    TImage expectedDest = dest;
    TImage expected = result;
    PlainSlide(matrix, expectedDest, expected);
    DrawSlide(matrix, dest.View(), result.View(), MmxPixelAlphaBlend);
    ASSERT_EQ(result.Pixels, expected.Pixels) << round;
    ASSERT_EQ(dest.Pixels, expectedDest.Pixels) << round;
  }
}

using TCellValue = std::tuple<int, int, int>;

TCellValue ValueOf(TluPointSlide cell) { return {cell.Alpha, cell.X, cell.Y}; }

// A cell holds its column in 16 bits; where the column does not fit, the whole cell must stay
// zero.
TCellValue Showing(int x, int y) {
  return x >= -32768 && x <= 32767 ? TCellValue{255, x, y} : TCellValue{};
}

TEST(SlideEffects, NameTheirCellsWhereSixteenBitsCan) {
  for (const auto& [w, h] : {std::pair{1, 1}, {7, 9}, {8, 2}, {43, 5}, {40000, 2}}) {
    for (const int p : {0, 1, 37, 50, 100}) {
      TCells interlace(static_cast<std::size_t>(w * h));
      TCells corner = interlace;
      ProcSlideInterlace({interlace.data()}, w, h, p);
      ProcSlideCorner({corner.data()}, w, h, p);
      // At 50 percent and w = 8, d is 4: even rows show i + 4 and odd rows i - 4, even where that
      // lies outside the matrix. With w = 40000, d is 20000, so column 12768 of row 0 would show
      // 32768 and stays empty.
      const int d = MulDiv(100 - p, w, 100);
      const int dx = MulDiv(w - 1, p, 100);
      const int dy = MulDiv(h - 1, p, 100);
      for (int k = 0; k < w * h; ++k) {
        const int i = k % w;
        const int j = k / w;
        ASSERT_EQ(ValueOf(interlace[k]), p ? Showing(j % 2 ? i - d : i + d, j) : TCellValue{});
        ASSERT_EQ(ValueOf(corner[k]),
                  p && i <= dx && j <= dy ? Showing(w - 1 - dx + i, h - 1 - dy + j) : TCellValue{});
      }
    }
  }
}

TEST(SlideEffects, SetACellOnlyInsideTheMatrix) {
  TCells cells(6);
  for (const auto& [x, y] : {std::pair{-1, 1}, {3, 0}, {0, -1}, {0, 2}}) {
    // The first pair is the cell to set, the second the one it shows. If either lies outside, no
    // cell may change.
    SetSlideMatrix({cells.data()}, 3, 2, x, y, 1, 1, 0);
    SetSlideMatrix({cells.data()}, 3, 2, 1, 1, x, y, 0);
  }
  SetSlideMatrix({cells.data()}, 3, 2, 2, 1, 1, 0, 0);
  for (int k = 0; k < 6; ++k) EXPECT_EQ(ValueOf(cells[k]), k == 5 ? Showing(1, 0) : TCellValue{});
}

}  // namespace
}  // namespace lumora::pixels
