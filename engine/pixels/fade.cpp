#include "engine/pixels/fade.h"

#include <algorithm>
#include <utility>

#include "engine/pixels/cells.h"
#include "engine/pixels/kernel_set.h"

namespace lumora::pixels {
namespace {

/// Which cell each pixel takes along one axis, in 16.16 fixed point. The step is rounded down, so
/// the cells drift a little from where exact arithmetic would put them.
class TStepping {
 public:
  /// The first `skipped` of the pixels are clipped away.
  TStepping(std::int64_t cells, std::int64_t pixels, std::int64_t skipped = 0)
      : FStep((cells << 16) / pixels) {
    const std::int64_t product = skipped * cells;  // Times 65535 it may not fit, hence two parts.
    FStart = product / pixels * 65535 + (product % pixels * 65535 + pixels / 2) / pixels;
  }

  std::ptrdiff_t CellOf(int pixel) const {
    return static_cast<std::ptrdiff_t>((FStart + pixel * FStep) >> 16);
  }

 private:
  std::int64_t FStep;
  std::int64_t FStart = 0;
};

/// The rows of cells that ComposeFade turns at a time: as many as the vector transpose takes at
/// once, few enough that they are still in the cache when the pixels use them.
constexpr int BandRows = 32;

int BandHeight(const TTiledMatrix& matrix) {
  return matrix.Turn == vrNone ? 0 : std::min(BandRows, matrix.Height);
}

/// The rows of a matrix's cells as they are after its turn.
class TTurnedRows {
 public:
  /// `band` has room for BandHeight(matrix) rows.
  TTurnedRows(const TTiledMatrix& matrix, std::uint8_t* band)
      : FMatrix(matrix), FBand(band), FCount(BandHeight(matrix)), FTop(-FCount) {}

  const std::uint8_t* Row(int row) {
    if (FMatrix.Turn == vrNone) return FMatrix.Cells + std::ptrdiff_t{row} * FMatrix.Width;
    if (row < FTop || row >= FTop + FCount) {
      FTop = std::min(row, FMatrix.Height - FCount);
      RotateCellRows(FMatrix.Cells, FBand, FMatrix.Width, FMatrix.Height, FMatrix.Turn, FTop,
                     FCount);
    }
    return FBand + std::ptrdiff_t{row - FTop} * FMatrix.Width;
  }

 private:
  const TTiledMatrix& FMatrix;
  std::uint8_t* FBand;
  int FCount;
  /// The first row in the band; at first, none is.
  int FTop;
};

/// The opacities that a row of cells, `tile`, gives a whole row of pixels.
const std::uint8_t* ExpandRow(const TTiledMatrix& matrix, const std::uint8_t* tile,
                              std::uint8_t* line) {
  const int width = matrix.TileWidth();
  if (matrix.Resolution > 1) {
    const TStepping across(matrix.Width, width);
#pragma GCC unroll 8
    for (int x = 0; x < width; ++x) line[x] = tile[across.CellOf(x)];
    tile = line;
  }
  if (matrix.TileCount == 1) return tile;
  if (tile != line) std::copy_n(tile, width, line);
  const int length = width * matrix.TileCount;
  for (int done = width; done < length; done *= 2)
    std::copy_n(line, std::min(done, length - done), line + done);
  return line;
}

}  // namespace

void StretchAlpha(TImageView image, const host::TRect& dstRect, const host::TRect& srcRect,
                  const std::uint8_t* cells) {
  const host::TRect bounds{0, 0, image.Width, image.Height};
  if (!srcRect.Intersects(bounds) || !dstRect.Intersects(bounds)) return;
  if (srcRect.Left < 0 || srcRect.Top < 0) return;  // No cell lies before the first.
  const int left = std::max(dstRect.Left, 0);
  const int top = std::max(dstRect.Top, 0);
  const TImageView clip = image.Part(left, top, std::min(dstRect.Right, image.Width) - left,
                                     std::min(dstRect.Bottom, image.Height) - top);
  const TStepping across(srcRect.Width(), dstRect.Width(), left - dstRect.Left);
  const TStepping down(srcRect.Height(), dstRect.Height(), top - dstRect.Top);
  for (int y = 0; y < clip.Height; ++y) {
    const std::uint8_t* row =
        cells + (down.CellOf(y) + srcRect.Top) * srcRect.Width() + srcRect.Left;
    const std::span<TluColor> pixels = clip.Row(y);
    for (int x = 0; x < clip.Width; ++x) pixels[x] = WithAlpha(pixels[x], row[across.CellOf(x)]);
  }
}

void TileAlpha(TImageView image, const TTiledMatrix& matrix) {
  const int width = matrix.TileWidth();
  const int height = matrix.TileHeight();
  for (int top = 0; top < matrix.TileCount * height; top += height) {
    for (int left = 0; left < matrix.TileCount * width; left += width) {
      StretchAlpha(image, {left, top, left + width, top + height},
                   {0, 0, matrix.Width, matrix.Height}, matrix.Cells);
    }
  }
}

void ComposeFade(TImageView over, TImageView under, TImageView result, const TTiledMatrix& matrix,
                 std::span<std::uint8_t> space) {
  const auto blend = FastestKernels().MaskedBlend;
  const std::size_t lineLength = static_cast<std::size_t>(matrix.TileWidth()) * matrix.TileCount;
  std::uint8_t* line = space.data();
  TTurnedRows rows(matrix, line + lineLength);
  const int tileHeight = matrix.TileHeight();
  const TStepping down(matrix.Height, tileHeight);
  const std::uint8_t* mask = nullptr;
  std::ptrdiff_t expanded = -1;
  for (int y = 0; y < result.Height; ++y) {
    const std::ptrdiff_t row = down.CellOf(y % tileHeight);
    if (std::exchange(expanded, row) != row)
      mask = ExpandRow(matrix, rows.Row(static_cast<int>(row)), line);
    blend(mask, over.Row(y).data(), under.Row(y).data(), result.Row(y).data(), result.Width);
  }
}

std::size_t ComposeSpace(const TTiledMatrix& matrix) {
  const auto width = static_cast<std::size_t>(matrix.Width);
  return width * matrix.Resolution * matrix.TileCount + width * BandHeight(matrix);
}

}  // namespace lumora::pixels
