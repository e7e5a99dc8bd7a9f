#pragma once

#include "engine/pixels/color.h"
#include "engine/pixels/strict_float.h"

namespace lumora::pixels {

/// Hue, saturation and lightness, each from 0 to 1.
struct THsl {
  TSingle H, S, L;
};

/// The alpha is ignored.
THsl ToHsl(TluColor color);
/// An opaque colour. The hue goes round; channels out of range are clamped.
TluColor FromHsl(THsl hsl);

}  // namespace lumora::pixels
