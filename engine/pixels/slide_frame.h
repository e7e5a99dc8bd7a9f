#pragma once

// How a slide matrix becomes pixels.
//
// Tile by tile and cell by cell, each time down the columns, a cell paints a square of
// Resolution + 1 pixels from the square of the cell that it names. So neighbours overlap, and the
// later one wins. It passes over a pixel that would come from outside the tile or the destination,
// or whose alpha is 0. A translucent cell first stores its alpha in the destination's pixel; a cell
// of alpha 0 does nothing.

#include <span>

#include "engine/pixels/cells.h"
#include "engine/pixels/image_view.h"
#include "engine/pixels/matrix.h"

namespace lumora::pixels {

/// A matrix as its effect filled it, and how it is laid over the images.
struct TSlideMatrix {
  std::span<const TluPointSlide> Cells;
  /// The size after the rotation.
  int Width = 0;
  int Height = 0;
  TluRotation Rotation = vrNone;
  int Resolution = 1;
  int TileCount = 1;

  /// The size that the effect sees.
  int GetColumns() const { return IsQuarterTurn(Rotation) ? Height : Width; }
  int GetRows() const { return IsQuarterTurn(Rotation) ? Width : Height; }
};

using TPixelBlender = TluColor (*)(TluColor src, TluColor dst);

/// Paints what the matrix shows of `dest` onto `result`. The two may differ in size.
void DrawSlide(const TSlideMatrix& matrix, TImageView dest, TImageView result, TPixelBlender blend);

}  // namespace lumora::pixels
