#pragma once

#include <cstdint>

namespace lumora {

/// 0xAARRGGBB with straight alpha: in memory, one pixel of a 32-bit DIB section.
using TluColor = std::uint32_t;
using PluColor = TluColor*;

/// The colour key: a pixel with this red, green and blue is a hole, whatever its alpha.
inline constexpr TluColor luTransparent = 0x007F007F;
inline constexpr TluColor AlphaMask = 0xFF000000;

constexpr std::uint8_t AlphaOf(TluColor color) { return static_cast<std::uint8_t>(color >> 24); }
constexpr std::uint8_t RedOf(TluColor color) { return static_cast<std::uint8_t>(color >> 16); }
constexpr std::uint8_t GreenOf(TluColor color) { return static_cast<std::uint8_t>(color >> 8); }
constexpr std::uint8_t BlueOf(TluColor color) { return static_cast<std::uint8_t>(color); }
constexpr TluColor WithAlpha(TluColor color, std::uint8_t alpha) {
  return (color & ~AlphaMask) | TluColor{alpha} << 24;
}
constexpr bool IsKeyColor(TluColor color) { return (color & ~AlphaMask) == luTransparent; }

}  // namespace lumora
