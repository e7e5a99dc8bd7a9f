#pragma once

#include <cstdint>

#include "engine/api.h"
#include "engine/pixels/matrix.h"

namespace lumora {

/// An edge pivots on the bottom left corner, from the bottom of the matrix up to its left side.
LU_API void FadeRotateSlide(TluMatrixFade matrix, int width, int height, std::uint8_t percent);
LU_API void FadeRotateFade(TluMatrixFade matrix, int width, int height, std::uint8_t percent);
LU_API void FadeRotateSmooth(TluMatrixFade matrix, int width, int height, std::uint8_t percent);

}  // namespace lumora
