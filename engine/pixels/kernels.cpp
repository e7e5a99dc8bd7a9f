/*
 * Blends, copies and fills rows of 32-bit pixels, walking each row from its first pixel up and
 * sharing no state between calls. MaskedBlend hands its pixels singly to MmxLineAlphaBlend. The
 * two rectangle fills instead fetch their row routine from FastestKernels, so they may run another
 * variant than the plain loops here.
 */
#include "engine/pixels/kernels.h"

#include <cstddef>

#include "engine/pixels/kernel_set.h"

namespace lumora::pixels {
namespace {

TluColor* PixelAt(void* bits, int width, int x, int y) {
  return static_cast<TluColor*>(bits) + std::ptrdiff_t{y} * width + x;
}

}  // namespace

TluColor PlainPixelAlphaBlend(TluColor src, TluColor dst) {
  const TluColor alpha = AlphaOf(src);
  // Both ends must leave early: the weights add up to 255 but the shift divides by 256, so 255
  // over 255 would come out as 254. An invisible source also leaves the alpha of `dst` as it was.
  if (alpha == 255) return src;
  if (alpha == 0) return dst;
  const auto blend = [&](TluColor channels) {
    // Red and blue fit one pass, since 255 * 255 stays within 16 bits. At alpha 128, 200 over 100
    // gives (200 * 128 + 100 * 127) >> 8 = 149.
    return ((src & channels) * alpha + (dst & channels) * (255 - alpha)) >> 8 & channels;
  };
  return AlphaMask | blend(0x00FF00FF) | blend(0x0000FF00);
}

void PlainLineAlphaBlend(const TluColor* src, TluColor* dst, int count) {
  for (int i = 0; i < count; ++i) dst[i] = PlainPixelAlphaBlend(src[i], dst[i]);
}

void MmxLineAlphaBlend(const TluColor* src, TluColor* dst, int count) {
  for (int i = 0; i < count; ++i) {
    dst[i] = AlphaOf(src[i]) == 255 ? src[i] : MmxPixelAlphaBlend(src[i], dst[i]);
  }
}

void LineTransparent(const TluColor* src, TluColor* dst, int count) {
  for (int i = 0; i < count; ++i) {
    if (!IsKeyColor(src[i])) dst[i] = src[i] | AlphaMask;
  }
}

void LineVisible(const TluColor* src, TluColor* dst, int count) {
  for (int i = 0; i < count; ++i) {
    if (AlphaOf(src[i]) != 0) dst[i] = src[i];
  }
}

void MoveLongword(const void* src, void* dst, int count) {
  const auto* from = static_cast<const TluColor*>(src);
  auto* to = static_cast<TluColor*>(dst);
  for (int i = 0; i < count; ++i) to[i] = from[i];
}

void FillLongword(void* dst, int count, std::uint32_t value) {
  auto* row = static_cast<TluColor*>(dst);
  for (int i = 0; i < count; ++i) row[i] = value;
}

void FillAlpha(void* dst, int count, std::uint8_t alpha) {
  auto* row = static_cast<TluColor*>(dst);
  for (int i = 0; i < count; ++i) row[i] = WithAlpha(row[i], alpha);
}

void ClearAlpha(void* bits, int count, std::uint32_t color) {
  auto* row = static_cast<TluColor*>(bits);
  const TluColor cleared = WithAlpha(color, 0);
  for (int i = 0; i < count; ++i) {
    if (WithAlpha(row[i], 0) == cleared) row[i] = cleared;
  }
}

void MaskedBlend(const std::uint8_t* mask, TluColor* over, const TluColor* under, TluColor* result,
                 int count) {
  for (int i = 0; i < count; ++i) {
    result[i] = under[i];
    // Alpha 0 gives `under` the full weight of 256, so it shows unchanged wherever `over` has the
    // key colour.
    over[i] = WithAlpha(over[i], IsKeyColor(over[i]) ? 0 : mask[i]);
    MmxLineAlphaBlend(over + i, result + i, 1);
  }
}

void FillLongwordRect(void* bits, int width, int /*height*/, int x1, int y1, int x2, int y2,
                      std::uint32_t value) {
  // Both corners count: x1 = 2 and x2 = 5 fill 4 pixels.
  if (x2 < x1) return;
  const auto fill = FastestKernels().FillLongword;
  for (int y = y1; y <= y2; ++y) fill(PixelAt(bits, width, x1, y), x2 - x1 + 1, value);
}

void FillAlphaRect(void* bits, int width, int /*height*/, int x1, int y1, int x2, int y2,
                   std::uint8_t alpha) {
  if (x2 < x1) return;
  const auto fill = FastestKernels().FillAlpha;
  for (int y = y1; y <= y2; ++y) fill(PixelAt(bits, width, x1, y), x2 - x1 + 1, alpha);
}

}  // namespace lumora::pixels
