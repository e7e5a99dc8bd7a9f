#pragma once

// The effects whose edge is parallel to a diagonal of the matrix.

#include <cstdint>

#include "engine/api.h"
#include "engine/pixels/matrix.h"

namespace lumora {

/// From the top left corner.
LU_API void FadeSlideDiagonal(TluMatrixFade matrix, int width, int height, std::uint8_t percent);
LU_API void FadeMatrixDiagonal(TluMatrixFade matrix, int width, int height, std::uint8_t percent);
LU_API void FadeSmoothDiagonal(TluMatrixFade matrix, int width, int height, std::uint8_t percent);

/// From the bottom left and top right corners to the diagonal between them.
LU_API void FadeSlideDiagonalIn(TluMatrixFade matrix, int width, int height, std::uint8_t percent);
LU_API void FadeMatrixDiagonalIn(TluMatrixFade matrix, int width, int height, std::uint8_t percent);
LU_API void FadeSmoothDiagonalIn(TluMatrixFade matrix, int width, int height, std::uint8_t percent);

/// From the falling diagonal outwards; with a smooth edge, from the rising one.
LU_API void FadeSlideDiagonalOut(TluMatrixFade matrix, int width, int height, std::uint8_t percent);
LU_API void FadeMatrixDiagonalOut(TluMatrixFade matrix, int width, int height,
                                  std::uint8_t percent);
LU_API void FadeSmoothDiagonalOut(TluMatrixFade matrix, int width, int height,
                                  std::uint8_t percent);

}  // namespace lumora
