#pragma once

// What FadeMatrixCircle leaves behind when it is called for one radius after another, filled row
// by row instead.

#include <cstdint>
#include <span>

#include "engine/pixels/effects/edge.h"

namespace lumora::pixels {

/// Circles round the cell (X, Y), which lies in the matrix.
struct TRings {
  TFadeGrid Grid;
  int X = 0;
  int Y = 0;

  /// Gives `value` to the cells on the circles from `inner` to `outer`.
  void Fill(int inner, int outer, std::uint8_t value) const;
  /// Gives each cell values[r] for the largest circle r that passes through it. The last value
  /// also serves all larger circles.
  void Shade(std::span<const std::uint8_t> values) const;
};

}  // namespace lumora::pixels
