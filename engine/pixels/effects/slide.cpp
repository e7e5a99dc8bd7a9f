/*
 * Fills a matrix whose cells name the cell of the new picture that they show. The exported
 * functions work out where each run starts in that picture and leave the writing to FillRun.
 */
#include "engine/pixels/effects/slide.h"

#include <algorithm>
#include <cstddef>
#include <span>

#include "engine/pixels/rounding.h"
#include "engine/pixels/slide_runs.h"

namespace lumora {
namespace {

std::span<TluPointSlide> RowOf(TluMatrixSlide matrix, int width, int y) {
  return {matrix.Cells + std::ptrdiff_t{y} * width, static_cast<std::size_t>(width)};
}

}  // namespace

void SetSlideMatrix(TluMatrixSlide matrix, int width, int height, int x, int y, int sourceX,
                    int sourceY, std::uint8_t /*percent*/) {
  const auto isInside = [=](int i, int j) { return i >= 0 && i < width && j >= 0 && j < height; };
  // The check comes first because subspan must not start outside the row.
  if (isInside(x, y) && isInside(sourceX, sourceY))
    pixels::FillRun(RowOf(matrix, width, y).subspan(x, 1), sourceX, sourceY);
}

void ProcSlideInterlace(TluMatrixSlide matrix, int width, int height, std::uint8_t percent) {
  if (percent == 0) return;
  // A width of 200 at 75 percent gives 50: even rows start at source column 50, odd ones at -50.
  const int distance = pixels::MulDiv(100 - percent, width, 100);
  for (int y = 0; y < height; ++y)
    pixels::FillRun(RowOf(matrix, width, y), y % 2 == 0 ? distance : -distance, y);
}

void ProcSlideCorner(TluMatrixSlide matrix, int width, int height, std::uint8_t percent) {
  if (percent == 0 || width <= 0 || height <= 0) return;
  // With 101 columns, 50 percent shows 51, starting at source column 50. The added 1 would show a
  // cell even at 0 percent, hence the early return.
  const int columns = std::min(pixels::MulDiv(width - 1, percent, 100) + 1, width);
  const int rows = std::min(pixels::MulDiv(height - 1, percent, 100) + 1, height);
  for (int y = 0; y < rows; ++y)
    pixels::FillRun(RowOf(matrix, width, y).first(columns), width - columns, height - rows + y);
}

}  // namespace lumora
