#pragma once

// The cross-fade, and the effects that uncover whole rows.

#include <cstdint>

#include "engine/api.h"
#include "engine/pixels/matrix.h"

namespace lumora {

/// Sets the cells of a line, both ends included. Those outside the matrix are skipped.
LU_API void FadeMatrixLine(TluMatrixFade matrix, int width, int height, int x1, int y1, int x2,
                           int y2, std::uint8_t value);

/// All cells fade in together.
LU_API void FadeMatrixFade(TluMatrixFade matrix, int width, int height, std::uint8_t percent);

/// From the top down.
LU_API void FadeSlideDown(TluMatrixFade matrix, int width, int height, std::uint8_t percent);
LU_API void FadeMatrixDown(TluMatrixFade matrix, int width, int height, std::uint8_t percent);
LU_API void FadeSmoothDown(TluMatrixFade matrix, int width, int height, std::uint8_t percent);

/// From the top and the bottom to the middle.
LU_API void FadeSlideIn(TluMatrixFade matrix, int width, int height, std::uint8_t percent);
LU_API void FadeMatrixIn(TluMatrixFade matrix, int width, int height, std::uint8_t percent);
LU_API void FadeSmoothIn(TluMatrixFade matrix, int width, int height, std::uint8_t percent);

/// From the middle to the top and the bottom.
LU_API void FadeSlideOut(TluMatrixFade matrix, int width, int height, std::uint8_t percent);
LU_API void FadeMatrixOut(TluMatrixFade matrix, int width, int height, std::uint8_t percent);
LU_API void FadeSmoothOut(TluMatrixFade matrix, int width, int height, std::uint8_t percent);

}  // namespace lumora
