#pragma once

// How a matrix of opacities lets one picture show over another.

#include <cstdint>
#include <span>

#include "engine/pixels/image_view.h"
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

  int TileWidth() const { return Width * Resolution; }
  int TileHeight() const { return Height * Resolution; }
};

/// StretchAlpha for every tile.
void TileAlpha(TImageView image, const TTiledMatrix& matrix);

/// In one pass: TileAlpha and ClearAlpha of the key colour on `over`, a copy of `under` in
/// `result`, and MmxLineAlphaBlend of `over` onto that. The three have one size, which the tiles
/// cover; `under` may be `result`. `line` is working space, as long as a row of tiles is wide.
void ComposeFade(TImageView over, TImageView under, TImageView result, const TTiledMatrix& matrix,
                 std::span<std::uint8_t> line);

}  // namespace lumora::pixels
