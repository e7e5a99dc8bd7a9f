#pragma once

// What an effect describes a frame with: a matrix of cells, row by row, each standing for a
// square of Resolution x Resolution pixels.

#include <any>
#include <cstddef>
#include <cstdint>

namespace lumora {

/// How a matrix is turned. A manual effect reads it as the side that the new picture enters from:
/// left, bottom, right, top.
enum TluRotation : std::uint8_t { vrNone, vrRotate90, vrRotate180, vrRotate270 };

/// The cells of a matrix in someone else's memory.
template <class Cell>
struct TluMatrix {
  Cell* Cells = nullptr;
  /// Where an effect may keep work for the later frames of the same play; null outside a play.
  /// What a frame shows must never depend on it.
  std::any* Memo = nullptr;

  Cell& operator[](std::size_t index) const { return Cells[index]; }
};

/// Shows, with the opacity Alpha, the pixels that the destination has in the cell (X, Y).
struct TluPointSlide {
  std::uint8_t Alpha = 0;
  std::int16_t X = 0;
  std::int16_t Y = 0;
};

/// One opacity for each cell: 0 shows the source and 255 the destination.
using TluMatrixFade = TluMatrix<std::uint8_t>;
using TluMatrixSlide = TluMatrix<TluPointSlide>;

/// Both get a matrix full of zeros, and the progress from 0 to 100.
using TluProcFade = void (*)(TluMatrixFade matrix, int width, int height, std::uint8_t percent);
using TluProcSlide = void (*)(TluMatrixSlide matrix, int width, int height, std::uint8_t percent);

}  // namespace lumora
