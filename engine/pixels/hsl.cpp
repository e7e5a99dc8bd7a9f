#include "engine/pixels/hsl.h"

#include <algorithm>

namespace lumora::pixels {
namespace {

TluColor ToChannel(TSingle value) {
  if (value >= 1) return 255;
  return value > 0 ? (value * 255).Round() : 0;
}

TluColor HueToColor(TSingle m1, TSingle m2, TSingle hue) {
  hue = hue - std::floor(hue.Get());
  if (6 * hue < 1) return ToChannel(m1 + (m2 - m1) * hue * 6);
  if (2 * hue < 1) return ToChannel(m2);
  if (3 * hue < 2) return ToChannel(m1 + (m2 - m1) * (TSingle(2) / 3 - hue) * 6);
  return ToChannel(m1);
}

}  // namespace

THsl ToHsl(TluColor color) {
  const TSingle r = TSingle(RedOf(color)) / 255;
  const TSingle g = TSingle(GreenOf(color)) / 255;
  const TSingle b = TSingle(BlueOf(color)) / 255;
  const auto [min, max] = std::minmax({r, g, b});
  const TSingle lightness = (max + min) / 2;
  if (max == min) return {0, 0, lightness};

  const TSingle range = max - min;
  const TSingle saturation = range / (lightness < 0.5F ? max + min : 2 - max - min);
  const TSingle sixths = r == max   ? (g - b) / range
                         : g == max ? (b - r) / range + 2
                                    : (r - g) / range + 4;
  const TSingle hue = sixths / 6;
  return {hue < 0 ? hue + 1 : hue, saturation, lightness};
}

TluColor FromHsl(THsl hsl) {
  const auto [h, s, l] = hsl;
  if (s == 0) return AlphaMask | ToChannel(l) * 0x010101;
  const TSingle m2 = l <= 0.5F ? l * (1 + s) : l + s - l * s;
  const TSingle m1 = 2 * l - m2;
  const TSingle third = TSingle(1) / 3;
  return AlphaMask | HueToColor(m1, m2, h + third) << 16 | HueToColor(m1, m2, h) << 8 |
         HueToColor(m1, m2, h - third);
}

}  // namespace lumora::pixels
