#pragma once

// Effects made of concentric circles. "Slide" has a hard edge, "Fade" also fades the covered area
// in, and "Smooth" has a soft edge.

#include <cstdint>

#include "engine/api.h"
#include "engine/pixels/matrix.h"

namespace lumora {

/// Draws the outline of a circle, thick enough for successive radii to leave no gap between them.
/// Cells outside the matrix are skipped.
LU_API void FadeMatrixCircle(TluMatrixFade matrix, int width, int height, int xc, int yc,
                             int radius, std::uint8_t value);

/// A disc grows from the centre.
LU_API void FadeCircleSlideOut(TluMatrixFade matrix, int width, int height, std::uint8_t percent);
LU_API void FadeCircleFadeOut(TluMatrixFade matrix, int width, int height, std::uint8_t percent);
LU_API void FadeCircleSmoothOut(TluMatrixFade matrix, int width, int height, std::uint8_t percent);

/// A ring closes from the corners to the centre.
LU_API void FadeCircleSlideIn(TluMatrixFade matrix, int width, int height, std::uint8_t percent);
LU_API void FadeCircleFadeIn(TluMatrixFade matrix, int width, int height, std::uint8_t percent);
LU_API void FadeCircleSmoothIn(TluMatrixFade matrix, int width, int height, std::uint8_t percent);

/// A disc grows from the bottom-left corner.
LU_API void FadeCircleSlide(TluMatrixFade matrix, int width, int height, std::uint8_t percent);
LU_API void FadeCircleFade(TluMatrixFade matrix, int width, int height, std::uint8_t percent);
LU_API void FadeCircleSmooth(TluMatrixFade matrix, int width, int height, std::uint8_t percent);

}  // namespace lumora
