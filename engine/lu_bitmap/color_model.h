#pragma once

// Arithmetic on colours: narrower formats, hue, saturation and lightness, and channel offsets.

#include <cstdint>

#include "engine/lu_bitmap/colors.h"

namespace lumora {

/// The host colour, without the alpha.
LU_API TColor luColorToColor(TluColor color);
/// 5 bits of red, 6 of green and 5 of blue.
LU_API std::uint16_t luColorToColor16(TluColor color);
/// 5 bits of each.
LU_API std::uint16_t luColorToColor15(TluColor color);

/// `number` * `numerator` / `denominator`, rounded down, in 16 bits. A denominator of 0 gives
/// 65535, the -1 that the system's MulDiv gives then.
LU_API std::uint16_t MulDiv16(std::uint16_t number, std::uint16_t numerator,
                              std::uint16_t denominator);

/// The opaque colour of a hue, saturation and lightness, each from 0 to 1.
LU_API TluColor HSLtoRGB(float h, float s, float l);
LU_API void RGBtoHSL(TluColor rgb, float& h, float& s, float& l);

// These four work on a scale of 0 to 255, and give opaque colours.

LU_API TluColor SetHue(TluColor color, int hue);
/// A hue that leaves the scale comes back in at its other end.
LU_API TluColor ChangeHue(TluColor color, int deltaHue);
/// So does a saturation.
LU_API TluColor ChangeSat(TluColor color, int deltaSat);
LU_API TluColor ChangeBrightness(TluColor color, int deltaBrightness);

/// Adds to each channel. Red, green and blue are clamped; the alpha wraps around.
LU_API TluColor ChangeColor(TluColor color, std::int16_t dr, std::int16_t dg, std::int16_t db,
                            std::int16_t da);
/// Adds `dx` to red, green and blue.
LU_API TluColor ChangeColor(TluColor color, std::int16_t dx);
/// ChangeColor for a host colour, which has no alpha for `da` to change.
LU_API TColor StdChangeColor(TColor color, std::int16_t dr, std::int16_t dg, std::int16_t db,
                             std::int16_t da);
LU_API TColor StdChangeColor(TColor color, std::int16_t dx);
/// ChangeColor, subtracting.
LU_API TluColor SunkenColor(TluColor color, std::int16_t dr, std::int16_t dg, std::int16_t db,
                            std::int16_t da);
LU_API TluColor SunkenColor(TluColor color, std::int16_t dx);
/// ChangeColor by another name.
LU_API TluColor RaisedColor(TluColor color, std::int16_t dr, std::int16_t dg, std::int16_t db,
                            std::int16_t da);
LU_API TluColor RaisedColor(TluColor color, std::int16_t dx);

}  // namespace lumora
