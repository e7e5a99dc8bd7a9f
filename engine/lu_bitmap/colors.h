#pragma once

// The package's colours, and their conversion from and to the host's.

#include <cstdint>
#include <vector>

#include "engine/api.h"
#include "engine/pixels/color.h"
#include "host/graphics/color.h"

namespace lumora {

/// A TluColor as its halves and its channels. HiWord is the one that comes first in memory, and
/// so the low half of Color.
union TluColorRec {
  TluColor Color;
  __extension__ struct { std::uint16_t HiWord, LoWord; };
  __extension__ struct { std::uint8_t B, G, R, A; };
};

/// The same with the channels in the order of a host colour.
union TluColorRecBor {
  std::uint32_t Color;
  __extension__ struct { std::uint16_t HiWord, LoWord; };
  __extension__ struct { std::uint8_t R, G, B, A; };
};

using PluColorRec = TluColorRec*;
using PluColorRecBor = TluColorRecBor*;
using TluColorArray = TluColor[];
using PluColorArray = TluColor*;
using TluColorRecArray = TluColorRec[];
using PluColorRecArray = TluColorRec*;
using TArrayOfluColor = std::vector<TluColor>;

/// luTransparent, as a variable.
LU_API extern TluColor luTransparentVar;
/// For CheckingTransparent, two channels match when they differ by less than this.
inline constexpr int Quantity = 6;
/// No colour at all.
inline constexpr TluColor luNone = 0x33333333;

inline constexpr TluColor luBlack = 0xFF000000;
inline constexpr TluColor luGray = 0xFF7F7F7F;
inline constexpr TluColor luWhite = 0xFFFFFFFF;
inline constexpr TluColor luMaroon = 0xFF7F0000;
inline constexpr TluColor luGreen = 0xFF007F00;
inline constexpr TluColor luOlive = 0xFF7F7F00;
inline constexpr TluColor luNavy = 0xFF00007F;
inline constexpr TluColor luPurple = 0xFF7F007F;
inline constexpr TluColor luTeal = 0xFF007F7F;
inline constexpr TluColor luRed = 0xFFFF0000;
inline constexpr TluColor luLime = 0xFF00FF00;
inline constexpr TluColor luYellow = 0xFFFFFF00;
inline constexpr TluColor luBlue = 0xFF0000FF;
inline constexpr TluColor luFuchsia = 0xFFFF00FF;
inline constexpr TluColor luAqua = 0xFF00FFFF;
inline constexpr TluColor luMenu = 0xFFEDEDEE;
inline constexpr TluColor luBorder = 0xFF003399;
inline constexpr TluColor luWindow = 0xFFEBEBEE;
inline constexpr TluColor luBtnFace = 0xFFD2D2D2;
inline constexpr TluColor luBtnShadow = 0xFFA8A8A8;
inline constexpr TluColor luHotHighlight = 0xFFF8C751;
inline constexpr TluColor luHighlight = 0xFF64A0FF;
inline constexpr TluColor luHintBack = 0xFFEBEBEE;

/// The opaque colour for 0x00BBGGRR; the top byte is ignored.
constexpr TluColor FromRGB(std::uint32_t color) {
  return AlphaMask | (color & 0xFF) << 16 | (color & 0xFF00) | (color >> 16 & 0xFF);
}
/// The host colour, without the alpha.
constexpr TColor ToRGB(TluColor color) {
  return RGBToColor(RedOf(color), GreenOf(color), BlueOf(color));
}

/// A host colour with an alpha of `alpha` - 1, or of 255 for 0.
LU_API TluColor luColor(TColor color, std::uint8_t alpha);
/// The channels are clamped to 0..255; the alpha is exactly `alpha`.
LU_API TluColor luColor(int red, int green, int blue, std::uint8_t alpha);
/// The record's host colour, without the alpha.
LU_API TColor luColor(TluColorRec colorRec);

}  // namespace lumora
