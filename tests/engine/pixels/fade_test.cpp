/*
 * Checks the steps that turn a matrix of opacity cells into a blended picture. The combined
 * routines, which mask, clear the key colour, blend, stretch and turn in one go, are compared with
 * the same work done by separate functions. Kernel sets are compared with those steps or with the
 * first supported set. The random inputs have fixed seeds, so a failure repeats.
 */
#include "engine/pixels/fade.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/pixels/cells.h"
#include "engine/pixels/kernel_set.h"
#include "engine/pixels/kernels.h"

namespace lumora::pixels {
namespace {

using TCells = std::vector<std::uint8_t>;
using TRow = std::vector<TluColor>;

/// Long runs of 0, of 255 and of noise, with a rare stray value.
TCells MixedCells(int count, unsigned seed = 1) {
  // The kind of run changes every 150 cells: 0, then 255, then noise. A short buffer thus holds
  // almost only zeros, and callers that want noise at once start at cell 300.
  std::mt19937 random(seed);
  TCells cells(count);
  for (int i = 0; i < count; ++i) {
    const int run = i / 150 % 3;
    cells[i] = run == 2 || random() % 100 == 0 ? random() : run * 255;
  }
  return cells;
}

/// Noise with a rare pixel of the key colour.
TRow Picture(const TCells& alphas, unsigned seed) {
  // The key colour takes the given alpha as well, so it turns up both visible and invisible.
  std::mt19937 random(seed);
  TRow pixels;
  for (const std::uint8_t alpha : alphas)
    pixels.push_back(WithAlpha(random() % 70 == 0 ? luTransparent : random(), alpha));
  return pixels;
}

TEST(Fade, MaskedBlendEqualsItsSeparateSteps) {
  for (const int count : {0, 1, 31, 32, 33, 5003}) {
    // Nearly the alphas that the mask will give, as in a frame that follows another.
    const TRow before = Picture(MixedCells(count, 2), 3);
    const TRow under = Picture(MixedCells(count, 4), 5);
    const TCells mask = MixedCells(count);
    TRow after = before;
    TRow expected = under;
    // The order matters: the mask replaces the alphas first, then the key pixels lose theirs, and
    // only then is the row blended. Clearing first would let the mask make the key colour visible
    // again.
    for (int i = 0; i < count; ++i) after[i] = WithAlpha(after[i], mask[i]);
    ClearAlpha(after.data(), count, luTransparent);
    MmxLineAlphaBlend(after.data(), expected.data(), count);

    for (const TKernelSet* set : SupportedKernels()) {
      // In place, the background is also the destination; otherwise the result starts as zeros, so
      // the background must really be read from under.
      for (const bool inPlace : {false, true}) {
        TRow over = before;
        TRow result = inPlace ? under : TRow(count);
        set->MaskedBlend(mask.data(), over.data(), inPlace ? result.data() : under.data(),
                         result.data(), count);
        // The kernel must also leave the new alphas in over, not just deliver the blend.
        EXPECT_EQ(over, after) << set->Name << ' ' << count;
        EXPECT_EQ(result, expected) << set->Name << ' ' << count;
      }
    }
  }
}

TEST(Fade, OnePassStretchesAsTileAlphaDoes) {
  for (const auto& [width, height] : {std::pair{1, 1}, {100, 7}, {67, 45}}) {
    const TRow before = Picture(MixedCells(width * height), 1);
    TRow under = Picture(MixedCells(width * height), 2);
    for (const int resolution : {1, 2, 3, 7, 10}) {
      for (const int tiles : {1, 2, 3, 20}) {
        // Adding 1 after the truncating divisions makes the tiles cover the whole picture. For 67
        // pixels at resolution 3 with 2 tiles, 67 / 3 / 2 + 1 = 12 cells, and 12 * 2 * 3 = 72
        // pixels. The surplus must be cut off at the right and bottom edges.
        TTiledMatrix matrix{nullptr, width / resolution / tiles + 1,
                            height / resolution / tiles + 1, resolution, tiles};
        const TCells cells = MixedCells(300 + matrix.Width * matrix.Height);
        // Skips the runs of 0 and 255, so that even a tiny matrix gets noise. The matrix only
        // points into cells, which has to outlive its use.
        matrix.Cells = &cells[300];
        TRow after = before;
        TRow expected = under;
        TileAlpha({after.data(), width, height}, matrix);
        ClearAlpha(after.data(), width * height, luTransparent);
        MmxLineAlphaBlend(after.data(), expected.data(), width * height);

        TRow over = before;
        TRow result(over.size());
        // Working space for one row of cells across all tiles.
        TCells line(static_cast<std::size_t>(matrix.TileWidth()) * tiles);
        ComposeFade({over.data(), width, height}, {under.data(), width, height},
                    {result.data(), width, height}, matrix, line);
        EXPECT_TRUE(over == after && result == expected)
            << width << " wide, resolution " << resolution << ", tiles " << tiles;
      }
    }
  }
}

constexpr TluRotation Rotations[] = {vrNone, vrRotate90, vrRotate180, vrRotate270};

TEST(Fade, RowsOfATurnAreThoseOfTheWholeTurn) {
  for (const auto& [width, height] : {std::pair{1, 1}, {5, 3}, {17, 40}, {40, 33}, {71, 97}}) {
    const TCells cells = MixedCells(width * height);
    for (const TluRotation rotation : Rotations) {
      TCells whole(cells.size());
      RotateCells(cells.data(), whole.data(), width, height, rotation);
      // The whole turn, the first row, the last row and a stretch from the middle. Rows are
      // counted in the turned result, where each is width cells long.
      for (const auto& [top, count] :
           {std::pair{0, height}, {0, 1}, {height - 1, 1}, {height / 3, (height + 1) / 2}}) {
        TCells rows(static_cast<std::size_t>(width) * count);
        RotateCellRows(cells.data(), rows.data(), width, height, rotation, top, count);
        EXPECT_TRUE(std::equal(rows.begin(), rows.end(), whole.begin() + top * width))
            << width << " x " << height << ", rotation " << int{rotation} << ", rows from " << top;
      }
    }
  }
}

TEST(Fade, OnePassTurnsAsRotateCellsDoes) {
  // Over 32 rows of cells, so that more than one band of them is turned.
  for (const auto& [width, height] : {std::pair{9, 5}, {120, 75}, {33, 140}}) {
    const TRow before = Picture(MixedCells(width * height), 1);
    TRow under = Picture(MixedCells(width * height), 2);
    for (const TluRotation rotation : Rotations) {
      for (const auto& [resolution, tiles] : {std::pair{1, 1}, {3, 1}, {1, 2}, {2, 3}}) {
        TTiledMatrix matrix{nullptr, width / resolution / tiles + 1,
                            height / resolution / tiles + 1, resolution, tiles};
        const TCells cells = MixedCells(matrix.Width * matrix.Height, 3);
        TCells turned(cells.size());
        RotateCells(cells.data(), turned.data(), matrix.Width, matrix.Height, rotation);
        std::vector<TRow> results;
        // The first pass hands over cells that are already turned, the second the original cells
        // with the turn left to ComposeFade. Each adds its over and its result, hence the
        // comparison of 0 with 2 and 1 with 3.
        for (const bool byRows : {false, true}) {
          matrix.Cells = byRows ? cells.data() : turned.data();
          matrix.Turn = byRows ? rotation : vrNone;
          TRow over = before;
          TRow result(over.size());
          // The space is asked for after Turn is set, since it is worked out from the matrix as it
          // stands.
          TCells space(ComposeSpace(matrix));
          ComposeFade({over.data(), width, height}, {under.data(), width, height},
                      {result.data(), width, height}, matrix, space);
          results.push_back(over);
          results.push_back(result);
        }
        EXPECT_TRUE(results[0] == results[2] && results[1] == results[3])
            << width << " x " << height << ", rotation " << int{rotation} << ", resolution "
            << resolution << ", tiles " << tiles;
      }
    }
  }
}

TEST(Fade, CellKernelsAgreeWithThePlainOnes) {
  for (const auto& [width, height] :
       {std::pair{1, 1}, {15, 40}, {16, 16}, {40, 20}, {17, 33}, {33, 97}, {150, 71}}) {
    const int count = width * height;
    const TCells cells = MixedCells(300 + count);
    const auto run = [&](const TKernelSet& set) {
      std::vector<TCells> results(2, TCells(count));
      // A negative stride walks the rows upwards, so the pointer starts at the last row. The first
      // call does this with the destination, the second with the source.
      set.TransposeCells({&cells[300], height}, {&results[0][count - width], -width}, width,
                         height);
      set.TransposeCells({&cells[300 + count - height], -height}, {results[1].data(), width}, width,
                         height);
      // Each offset gets a buffer of its own, so one comparison of results covers both
      // transpositions and all five offsets.
      for (const int offset : {-255, -40, 0, 99, 255})
        set.OffsetCells(&cells[300], results.emplace_back(count).data(), count, offset);
      return results;
    };
    for (const TKernelSet* set : SupportedKernels())
      EXPECT_EQ(run(*set), run(*SupportedKernels().front())) << set->Name << ' ' << width;
  }
}

}  // namespace
}  // namespace lumora::pixels
