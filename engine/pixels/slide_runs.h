#pragma once

// Runs of a slide matrix: opaque cells side by side that show cells side by side. A large matrix
// has millions of cells, so runs are written and recognised several cells at a time.

#include <cstdint>
#include <limits>
#include <span>

#include "engine/pixels/matrix.h"

namespace lumora::pixels {

/// The columns and rows that a cell can name.
inline constexpr int MinSlideCoordinate = std::numeric_limits<std::int16_t>::min();
inline constexpr int MaxSlideCoordinate = std::numeric_limits<std::int16_t>::max();

/// Makes `cells` show the destination's row `y` from the column `x` on. A cell that cannot name
/// what it should show is left as it is.
void FillRun(std::span<TluPointSlide> cells, int x, int y);

/// The length of the run that `cells` starts with; its first cell is opaque.
int CountRun(std::span<const TluPointSlide> cells);

/// The number of cells of alpha 0 that `cells` starts with.
int CountHidden(std::span<const TluPointSlide> cells);

}  // namespace lumora::pixels
