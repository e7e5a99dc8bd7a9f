#pragma once

// Effects that show the destination in cells chosen at random. The choice depends on the size of
// the matrix alone, and leaves the application's random numbers as they are.

#include <cstdint>

#include "engine/api.h"
#include "engine/pixels/matrix.h"

namespace lumora {

/// "Pixel": `percent` of the cells are opaque, those of every lower percent among them.
LU_API void FadeMatrixPixel(TluMatrixFade matrix, int width, int height, std::uint8_t percent);
/// "Pixel fade": the chosen cells also fade in.
LU_API void FadeMatrixPixelFade(TluMatrixFade matrix, int width, int height, std::uint8_t percent);
/// "Pixel line": the chosen cells show behind a soft edge that moves in from the left.
LU_API void FadeMatrixPixelLine(TluMatrixFade matrix, int width, int height, std::uint8_t percent);

}  // namespace lumora
