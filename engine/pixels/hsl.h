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

/// A hue turned by `delta` 255ths of the circle, for any delta: 256 turns by 1, -1 by 254.
TSingle TurnedHue(TSingle hue, int delta);
/// A saturation moved by `delta` 255ths. A move less than 255 past an end comes in again from the
/// other, so that a full saturation moved by 51 becomes 51 255ths; one further stops at the end.
TSingle MovedSaturation(TSingle saturation, int delta);

}  // namespace lumora::pixels
