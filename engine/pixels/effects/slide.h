#pragma once

// The effects that move the cells of the new picture to their places.

#include <cstdint>

#include "engine/api.h"
#include "engine/pixels/matrix.h"

namespace lumora {

/// Makes the cell (x, y) show the destination's cell (sourceX, sourceY), if both are in the matrix.
LU_API void SetSlideMatrix(TluMatrixSlide matrix, int width, int height, int x, int y, int sourceX,
                           int sourceY, std::uint8_t percent);

/// The even rows come in from the left, and the odd ones from the right.
LU_API void ProcSlideInterlace(TluMatrixSlide matrix, int width, int height, std::uint8_t percent);
/// The picture comes in from the top-left corner.
LU_API void ProcSlideCorner(TluMatrixSlide matrix, int width, int height, std::uint8_t percent);

}  // namespace lumora
