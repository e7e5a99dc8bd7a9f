#pragma once

// The effects that draw their frames themselves. The animation's Rotation is their direction.

#include <cstdint>

#include "engine/lu_bitmap/bitmap.h"
#include "engine/lu_bitmap/blur.h"
#include "engine/lu_effect/animation_rec.h"

namespace lumora {

/// The new picture slides over the old one.
LU_API void ProcManualSlide(TluBitmap& sourceImage, TluBitmap& destImage,
                            TluAnimationRec& animation, std::uint8_t percent);
/// The old picture slides away and uncovers the new one.
LU_API void ProcManualSlideBack(TluBitmap& sourceImage, TluBitmap& destImage,
                                TluAnimationRec& animation, std::uint8_t percent);
/// The new picture pushes the old one out.
LU_API void ProcManualPush(TluBitmap& sourceImage, TluBitmap& destImage, TluAnimationRec& animation,
                           std::uint8_t percent);
/// The new picture is there at once, and comes into focus.
LU_API void ProcManualBlur(TluBitmap& sourceImage, TluBitmap& destImage, TluAnimationRec& animation,
                           std::uint8_t percent);

}  // namespace lumora
