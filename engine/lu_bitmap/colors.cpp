/*
 * Builds bitmap colours from host colours or separate channels, and turns them back into host
 * colours.
 */
#include "engine/lu_bitmap/colors.h"

#include <algorithm>

namespace lumora {

TluColor luTransparentVar = luTransparent;

// An alpha of 255 is stored as 254, and 0 wraps around to 255, which is opaque.
TluColor luColor(TColor color, std::uint8_t alpha) {
  // Alpha is A - 1: the glow silhouettes rely on being translucent.
  return WithAlpha(FromRGB(ColorToRGB(color)), static_cast<std::uint8_t>(alpha - 1));
}

TluColor luColor(int red, int green, int blue, std::uint8_t alpha) {
  // Clamping before the shifts keeps a channel from spilling into its neighbour: 300 becomes 255
  // and -5 becomes 0.
  const auto channel = [](int value) { return static_cast<TluColor>(std::clamp(value, 0, 255)); };
  return WithAlpha(channel(red) << 16 | channel(green) << 8 | channel(blue), alpha);
}

TColor luColor(TluColorRec colorRec) { return ToRGB(colorRec.Color); }

}  // namespace lumora
