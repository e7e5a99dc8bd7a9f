#pragma once

#include "engine/api.h"
#include "engine/lu_bitmap/bitmap.h"

namespace lumora {

/// Stack-blurs red, green and blue and makes every pixel opaque. A radius below 1 changes nothing.
LU_API void Blur(TluBitmap& bitmap, int radius);

}  // namespace lumora
