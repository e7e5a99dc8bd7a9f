#pragma once

// What the pixel and row kernels compute, stated one pixel at a time. A count below 1 does nothing.
// Rows are walked in ascending order, so a row may be moved onto itself towards its start.

#include <cstdint>

#include "engine/pixels/color.h"

namespace lumora::pixels {

/// Weighs the colours by A and 255 - A. The result is opaque, unless the source is invisible.
TluColor PlainPixelAlphaBlend(TluColor src, TluColor dst);
void PlainLineAlphaBlend(const TluColor* src, TluColor* dst, int count);

/// Weighs all four bytes by A and 256 - A, so even an opaque source can come out darker by one.
constexpr TluColor MmxPixelAlphaBlend(TluColor src, TluColor dst) {
  constexpr TluColor evenBytes = 0x00FF00FF;
  const TluColor alpha = AlphaOf(src);
  const auto weigh = [&](int shift) {
    return (src >> shift & evenBytes) * alpha + (dst >> shift & evenBytes) * (256 - alpha);
  };
  return (weigh(0) >> 8 & evenBytes) | (weigh(8) & ~evenBytes);
}
/// As MmxPixelAlphaBlend, except that an opaque source pixel is copied.
void MmxLineAlphaBlend(const TluColor* src, TluColor* dst, int count);

/// Copies the pixels that do not have the key colour, and makes the copies opaque.
void LineTransparent(const TluColor* src, TluColor* dst, int count);
/// Copies the pixels whose alpha is not 0.
void LineVisible(const TluColor* src, TluColor* dst, int count);
void MoveLongword(const void* src, void* dst, int count);
void FillLongword(void* dst, int count, std::uint32_t value);
void FillAlpha(void* dst, int count, std::uint8_t alpha);
/// Makes invisible the pixels that have the red, green and blue of `color`.
void ClearAlpha(void* bits, int count, std::uint32_t color);
/// Gives `over` the alphas in `mask`, or 0 where it has the key colour, and stores in `result` what
/// MmxLineAlphaBlend makes of it and `under`. That may be one of the two; no other rows overlap.
void MaskedBlend(const std::uint8_t* mask, TluColor* over, const TluColor* under, TluColor* result,
                 int count);

/// The corners are inclusive, rows are `width` pixels apart, and nothing is clipped.
void FillLongwordRect(void* bits, int width, int height, int x1, int y1, int x2, int y2,
                      std::uint32_t value);
void FillAlphaRect(void* bits, int width, int height, int x1, int y1, int x2, int y2,
                   std::uint8_t alpha);

}  // namespace lumora::pixels
