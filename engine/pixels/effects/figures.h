#pragma once

// The effects in which a cross, a rectangle or a diamond grows from the centre or shrinks to it.

#include <cstdint>

#include "engine/api.h"
#include "engine/pixels/matrix.h"

namespace lumora {

/// A plus sign of the destination grows.
LU_API void FadeSlideCrossOut(TluMatrixFade matrix, int width, int height, std::uint8_t percent);
LU_API void FadeMatrixCrossOut(TluMatrixFade matrix, int width, int height, std::uint8_t percent);
LU_API void FadeSmoothCrossOut(TluMatrixFade matrix, int width, int height, std::uint8_t percent);

/// A plus sign of the source shrinks.
LU_API void FadeSlideCrossIn(TluMatrixFade matrix, int width, int height, std::uint8_t percent);
LU_API void FadeMatrixCrossIn(TluMatrixFade matrix, int width, int height, std::uint8_t percent);
LU_API void FadeSmoothCrossIn(TluMatrixFade matrix, int width, int height, std::uint8_t percent);

/// A rectangle of the destination grows.
LU_API void FadeSlideRectOut(TluMatrixFade matrix, int width, int height, std::uint8_t percent);
LU_API void FadeMatrixRectOut(TluMatrixFade matrix, int width, int height, std::uint8_t percent);
LU_API void FadeSmoothRectOut(TluMatrixFade matrix, int width, int height, std::uint8_t percent);

/// A rectangle of the source shrinks.
LU_API void FadeSlideRectIn(TluMatrixFade matrix, int width, int height, std::uint8_t percent);
LU_API void FadeMatrixRectIn(TluMatrixFade matrix, int width, int height, std::uint8_t percent);
LU_API void FadeSmoothRectIn(TluMatrixFade matrix, int width, int height, std::uint8_t percent);

/// A diamond of the destination grows.
LU_API void FadeDiamondSlideOut(TluMatrixFade matrix, int width, int height, std::uint8_t percent);
LU_API void FadeDiamondFadeOut(TluMatrixFade matrix, int width, int height, std::uint8_t percent);
LU_API void FadeDiamondSmoothOut(TluMatrixFade matrix, int width, int height, std::uint8_t percent);

/// A diamond of the source shrinks.
LU_API void FadeDiamondSlideIn(TluMatrixFade matrix, int width, int height, std::uint8_t percent);
LU_API void FadeDiamondFadeIn(TluMatrixFade matrix, int width, int height, std::uint8_t percent);
LU_API void FadeDiamondSmoothIn(TluMatrixFade matrix, int width, int height, std::uint8_t percent);

}  // namespace lumora
