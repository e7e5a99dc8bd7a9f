#pragma once

// What becomes of a matrix of opacities between the effect that fills it and the pixels.

#include <cstddef>
#include <cstdint>

#include "engine/pixels/matrix.h"

namespace lumora::pixels {

/// Rows of cells in someone else's memory.
template <class Cell>
struct TCellRows {
  Cell* First = nullptr;
  /// The distance from a row to the next; negative to walk them from the bottom.
  std::ptrdiff_t Stride = 0;

  Cell* At(int x, int y) const { return First + y * Stride + x; }
  TCellRows From(int x, int y) const { return {At(x, y), Stride}; }
};
using TSourceCells = TCellRows<const std::uint8_t>;
using TTargetCells = TCellRows<std::uint8_t>;

/// Gives each of the `width` x `height` cells (x, y) of `dst` the cell (y, x) of `src`.
void TransposeCells(TSourceCells src, TTargetCells dst, int width, int height);
/// Adds `offset`, from -255 to 255, to each cell, and keeps the sum between 0 and 255.
void OffsetCells(const std::uint8_t* src, std::uint8_t* dst, int count, int offset);

constexpr bool IsQuarterTurn(TluRotation rotation) {
  return rotation == vrRotate90 || rotation == vrRotate270;
}

/// Turns `src` anticlockwise into the `width` x `height` cells of `dst`. For a quarter turn `src`
/// is `height` cells wide.
void RotateCells(const std::uint8_t* src, std::uint8_t* dst, int width, int height,
                 TluRotation rotation);
/// Only the `count` rows from `top` of what RotateCells makes, into the `width` x `count` cells of
/// `dst`: a few rows of a turned matrix can be used while they are still in the cache.
void RotateCellRows(const std::uint8_t* src, std::uint8_t* dst, int width, int height,
                    TluRotation rotation, int top, int count);
/// The same for the mask effect, whose vrRotate90 mirrors the mask in its diagonal and whose
/// vrRotate270 turns it a quarter anticlockwise.
void RotateMask(const std::uint8_t* src, std::uint8_t* dst, int width, int height,
                TluRotation rotation);

}  // namespace lumora::pixels
