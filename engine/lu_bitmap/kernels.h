#pragma once

// The pointers through which all drawing reaches the pixels. A count below 1 does nothing; the
// corners of a rectangle are inclusive. engine/pixels/kernels.h states what each one computes.

#include <cstdint>

#include "engine/api.h"
#include "engine/pixels/color.h"

namespace lumora {

using TluAlphaBlendPixel = TluColor (*)(TluColor src, TluColor dst);
using TluAlphaBlendLine = void (*)(const TluColor* src, TluColor* dst, int count);
using TluTransparentLine = void (*)(const TluColor* src, TluColor* dst, int count);
using TluMoveLongword = void (*)(const void* src, void* dst, int count);
using TluFillLongword = void (*)(void* dst, int count, std::uint32_t value);
using TluFillLongwordRect = void (*)(void* bits, int width, int height, int x1, int y1, int x2,
                                     int y2, std::uint32_t value);
using TluFillAlpha = void (*)(void* dst, int count, std::uint8_t alpha);
using TluFillAlphaRect = void (*)(void* bits, int width, int height, int x1, int y1, int x2, int y2,
                                  std::uint8_t alpha);
using TluClearAlpha = void (*)(void* bits, int count, std::uint32_t color);

LU_API extern TluAlphaBlendPixel PixelAlphaBlendFunc;
LU_API extern TluAlphaBlendLine LineAlphaBlendFunc;
LU_API extern TluTransparentLine LineTransparentFunc;
LU_API extern TluMoveLongword MoveLongwordFunc;
LU_API extern TluFillLongword FillLongwordFunc;
LU_API extern TluFillLongwordRect FillLongwordRectFunc;
LU_API extern TluFillAlpha FillAlphaFunc;
LU_API extern TluFillAlphaRect FillAlphaRectFunc;
LU_API extern TluClearAlpha ClearAlphaFunc;

/// Fills the pointers with the routines that suit the processor. The unit does so when it starts.
LU_API void SetupLowLevel();

}  // namespace lumora
