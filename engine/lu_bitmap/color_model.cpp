/*
 * Converts colours to narrower formats and shifts their channels or their hue, saturation and
 * lightness. The HSL functions convert to HSL, change one component and convert back, which yields
 * an opaque colour. The channel functions all end in the five-argument ChangeColor, so its rules
 * for clamping and wrapping hold for the sunken, raised and host-colour forms too.
 */
#include "engine/lu_bitmap/color_model.h"

#include <algorithm>

#include "engine/pixels/hsl.h"

namespace lumora {
namespace {

using pixels::THsl;
using pixels::TSingle;
using std::int16_t;

// Keeps the low 16 bits as a signed number, so 33022 becomes -32514. Offsets within 255 either way
// never get that far.
constexpr int16_t Wrapped(int value) { return static_cast<int16_t>(value); }

// Maps 0 to 255 onto 0 to 1: 51 gives 0.2 and 255 gives 1.
TSingle FromScale(std::int64_t value) { return TSingle(static_cast<float>(value)) / 255; }

}  // namespace

TColor luColorToColor(TluColor color) { return ToRGB(color); }

std::uint16_t luColorToColor16(TluColor color) {
  // The low bits of each channel are dropped, not rounded. Red 255, green 128 and blue 64 become
  // 31, 32 and 8, which pack to 0xFC08.
  return (RedOf(color) >> 3) << 11 | (GreenOf(color) >> 2) << 5 | BlueOf(color) >> 3;
}

std::uint16_t luColorToColor15(TluColor color) {
  // Green loses a third bit here, so red 255, green 128 and blue 64 pack to 0x7E08.
  return (RedOf(color) >> 3) << 10 | (GreenOf(color) >> 3) << 5 | BlueOf(color) >> 3;
}

std::uint16_t MulDiv16(std::uint16_t number, std::uint16_t numerator, std::uint16_t denominator) {
  // The system's MulDiv answers -1 there.
  if (denominator == 0) return UINT16_MAX;
  // The largest product, 65535 * 65535, still fits in 32 unsigned bits. A quotient above 65535
  // loses its high bits: 1000 * 1000 / 1 gives 16960.
  return static_cast<std::uint16_t>(std::uint32_t{number} * numerator / denominator);
}

TluColor HSLtoRGB(float h, float s, float l) { return pixels::FromHsl({h, s, l}); }

void RGBtoHSL(TluColor rgb, float& h, float& s, float& l) {
  const THsl hsl = pixels::ToHsl(rgb);
  h = hsl.H.Get();
  s = hsl.S.Get();
  l = hsl.L.Get();
}

TluColor SetHue(TluColor color, int hue) {
  THsl hsl = pixels::ToHsl(color);
  // A hue outside the scale is held at its nearest end, so 300 acts like 255; ChangeHue goes round
  // instead.
  hsl.H = FromScale(std::clamp(hue, 0, 255));
  return FromHsl(hsl);
}

TluColor ChangeHue(TluColor color, int deltaHue) {
  THsl hsl = pixels::ToHsl(color);
  hsl.H = pixels::TurnedHue(hsl.H, deltaHue);
  return FromHsl(hsl);
}

TluColor ChangeSat(TluColor color, int deltaSat) {
  THsl hsl = pixels::ToHsl(color);
  hsl.S = pixels::MovedSaturation(hsl.S, deltaSat);
  return FromHsl(hsl);
}

TluColor ChangeBrightness(TluColor color, int deltaBrightness) {
  // Clamping comes before the narrowing to 16 bits, or a change of 65536 would turn into 0. A
  // change of 255 already takes any channel from one end to the other.
  return ChangeColor(color, Wrapped(std::clamp(deltaBrightness, -255, 255))) | AlphaMask;
}

TluColor ChangeColor(TluColor color, int16_t dr, int16_t dg, int16_t db, int16_t da) {
  // luColor clamps the three colours, while the cast lets the alpha wrap: adding 10 to 250 gives
  // 255 for red but 4 for alpha.
  return luColor(Wrapped(RedOf(color) + dr), Wrapped(GreenOf(color) + dg),
                 Wrapped(BlueOf(color) + db), static_cast<std::uint8_t>(AlphaOf(color) + da));
}

TluColor ChangeColor(TluColor color, int16_t dx) { return ChangeColor(color, dx, dx, dx, 0); }

TColor StdChangeColor(TColor color, int16_t dr, int16_t dg, int16_t db, int16_t /*da*/) {
  // ColorToRGB comes first, because a host colour may be the number of a system colour rather than
  // a red, green and blue value.
  return ToRGB(ChangeColor(FromRGB(ColorToRGB(color)), dr, dg, db, 0));
}

TColor StdChangeColor(TColor color, int16_t dx) { return StdChangeColor(color, dx, dx, dx, 0); }

TluColor SunkenColor(TluColor color, int16_t dr, int16_t dg, int16_t db, int16_t da) {
  // The alpha is subtracted as well, and wraps below 0; the overload with one offset leaves it
  // alone.
  return ChangeColor(color, Wrapped(-dr), Wrapped(-dg), Wrapped(-db), Wrapped(-da));
}

TluColor SunkenColor(TluColor color, int16_t dx) { return ChangeColor(color, Wrapped(-dx)); }

TluColor RaisedColor(TluColor color, int16_t dr, int16_t dg, int16_t db, int16_t da) {
  return ChangeColor(color, dr, dg, db, da);
}

TluColor RaisedColor(TluColor color, int16_t dx) { return ChangeColor(color, dx); }

}  // namespace lumora
