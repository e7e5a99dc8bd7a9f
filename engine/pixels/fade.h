#pragma once

// How a matrix of opacities lets one picture show over another.

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/pixels/image_view.h"
#include "engine/pixels/matrix.h"
#include "host/core/geometry.h"

namespace lumora::pixels {

/// Stretches the cells in `srcRect`, whose rows are as long as that is wide, over `dstRect`, and
/// writes them into the alpha bytes of the pixels that `image` has there. Writes nothing if
/// `srcRect` begins left of or above the first cell.
void StretchAlpha(TImageView image, const host::TRect& dstRect, const host::TRect& srcRect,
                  const std::uint8_t* cells);

/// A matrix laid over a picture TileCount times across and down, each cell on a square of
/// Resolution pixels a side.
struct TTiledMatrix {
  const std::uint8_t* Cells = nullptr;
  int Width = 0;
  int Height = 0;
  int Resolution = 1;
  int TileCount = 1;
  /// ComposeFade turns Cells thus, as RotateCells does, a few rows at a time; the rest of this file
  /// takes them as they stand.
  TluRotation Turn = vrNone;

  int TileWidth() const { return Width * Resolution; }
  int TileHeight() const { return Height * Resolution; }
};

/// StretchAlpha for every tile.
void TileAlpha(TImageView image, const TTiledMatrix& matrix);

/// In one pass: TileAlpha and ClearAlpha of the key colour on `over`, a copy of `under` in
/// `result`, and MmxLineAlphaBlend of `over` onto that. The three have one size, which the tiles
/// cover; `under` may be `result`. `space` is working space of ComposeSpace(matrix) cells.
void ComposeFade(TImageView over, TImageView under, TImageView result, const TTiledMatrix& matrix,
                 std::span<std::uint8_t> space);
/// What ComposeFade needs for working space: a row of tiles, and the rows of cells that it turns
/// at a time.
std::size_t ComposeSpace(const TTiledMatrix& matrix);

}  // namespace lumora::pixels
