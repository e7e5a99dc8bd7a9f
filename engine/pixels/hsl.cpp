/*
 * Converts colours to hue, saturation and lightness and back, and shifts a hue or a saturation in
 * whole 255ths. The shifts take and return fractions, so they fit between ToHsl and FromHsl.
 */
#include "engine/pixels/hsl.h"

#include <algorithm>
#include <cstdint>

namespace lumora::pixels {
namespace {

TluColor ToChannel(TSingle value) {
  if (value >= 1) return 255;
  return value > 0 ? (value * 255).Round() : 0;
}

TluColor HueToColor(TSingle m1, TSingle m2, TSingle hue) {
  // Brings the thirds that FromHsl adds or subtracts back into the circle: -0.1 becomes 0.9.
  hue = hue - std::floor(hue.Get());
  if (6 * hue < 1) return ToChannel(m1 + (m2 - m1) * hue * 6);
  if (2 * hue < 1) return ToChannel(m2);
  if (3 * hue < 2) return ToChannel(m1 + (m2 - m1) * (TSingle(2) / 3 - hue) * 6);
  return ToChannel(m1);
}

/// The steps of a whole turn of the hue, or of the saturation from one end to the other.
constexpr std::int64_t Steps = 255;

std::int64_t InSteps(TSingle fraction) { return (fraction * Steps).Round(); }

TSingle FromSteps(std::int64_t steps) { return TSingle(static_cast<float>(steps)) / Steps; }

}  // namespace

TSingle TurnedHue(TSingle hue, int delta) {
  const std::int64_t steps = InSteps(hue) + delta;
  // A hue of 0 and one of 255 are the same: what lies within the circle is left as it is.
  if (steps > Steps) return FromSteps((steps - 1) % Steps + 1);
  // The remainder of a negative number is negative or 0, so -256 first gives -1, and then 254.
  return FromSteps(steps < 0 ? (steps % Steps + Steps) % Steps : steps);
}

TSingle MovedSaturation(TSingle saturation, int delta) {
  std::int64_t steps = InSteps(saturation) + delta;
  // Wraps once only, and the clamp catches the rest: 600 becomes 345, then 255.
  if (steps > Steps) steps -= Steps;
  if (steps < 0) steps += Steps;
  return FromSteps(std::clamp<std::int64_t>(steps, 0, Steps));
}

THsl ToHsl(TluColor color) {
  const TSingle r = TSingle(RedOf(color)) / 255;
  const TSingle g = TSingle(GreenOf(color)) / 255;
  const TSingle b = TSingle(BlueOf(color)) / 255;
  const auto [min, max] = std::minmax({r, g, b});
  const TSingle lightness = (max + min) / 2;
  // Greys leave here, as their range of 0 would be a divisor below.
  if (max == min) return {0, 0, lightness};

  const TSingle range = max - min;
  const TSingle saturation = range / (lightness < 0.5F ? max + min : 2 - max - min);
  const TSingle sixths = r == max   ? (g - b) / range
                         : g == max ? (b - r) / range + 2
                                    : (r - g) / range + 4;
  const TSingle hue = sixths / 6;
  // Magenta has red as its maximum and gives -1 sixths, so its hue of -1/6 becomes 5/6.
  return {hue < 0 ? hue + 1 : hue, saturation, lightness};
}

TluColor FromHsl(THsl hsl) {
  const auto [h, s, l] = hsl;
  if (s == 0) return AlphaMask | ToChannel(l) * 0x010101;
  // m2 is the highest channel and m1 the lowest, with the lightness halfway between: full
  // saturation at 0.5 gives 1 and 0.
  const TSingle m2 = l <= 0.5F ? l * (1 + s) : l + s - l * s;
  const TSingle m1 = 2 * l - m2;
  const TSingle third = TSingle(1) / 3;
  return AlphaMask | HueToColor(m1, m2, h + third) << 16 | HueToColor(m1, m2, h) << 8 |
         HueToColor(m1, m2, h - third);
}

}  // namespace lumora::pixels
