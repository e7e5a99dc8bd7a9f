#pragma once

#include "host/graphics/color.h"

namespace gallery {

using namespace lumora::host;

// The gallery's palette; its form files use the same colours.
inline constexpr TColor AccentColor = RGBToColor(0x3B, 0x74, 0xD9);
inline constexpr TColor TealColor = RGBToColor(0x3F, 0xB0, 0xA3);
inline constexpr TColor AmberColor = RGBToColor(0xF2, 0xB5, 0x4B);
inline constexpr TColor CoralColor = RGBToColor(0xE8, 0x7A, 0x6B);
inline constexpr TColor SlateColor = RGBToColor(0x33, 0x41, 0x55);
inline constexpr TColor MutedColor = RGBToColor(0x64, 0x74, 0x8B);
inline constexpr TColor MistColor = RGBToColor(0xE2, 0xE8, 0xF0);

}  // namespace gallery
