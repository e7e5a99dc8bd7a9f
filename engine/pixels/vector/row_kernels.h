#pragma once

// The kernels of engine/pixels/kernels.h, a register at a time.

#include <cstdint>

#include "engine/pixels/kernels.h"
#include "engine/pixels/vector/lanes.h"

namespace lumora::pixels::LU_INSTRUCTION_SET {

/// What MmxLineAlphaBlend makes of each pixel.
inline TPixels Blend(TPixels src, TPixels dst) {
  TPixels alpha = src >> 24;
  alpha -= TPixels(alpha == 255);  // A weight of 256 copies the source.
  const auto weight = TWords(alpha | alpha << 16);
  const auto s = TWords(src);
  const auto d = TWords(dst);
  const TWords even = (d << 8) + ((s & 0xFF) - (d & 0xFF)) * weight;
  const TWords odd = (d & 0xFF00) + ((s >> 8) - (d >> 8)) * weight;
  return TPixels(even >> 8 | (odd & 0xFF00));
}

/// All bits set in the pixels that have the red, green and blue of `color`.
inline TPixels HasColor(TPixels pixels, TluColor color) {
  return TPixels((pixels & ~AlphaMask) == (color & ~AlphaMask));
}

/// Replaces the whole registers at the start of a row with `change(pixels)`. Returns the number of
/// pixels done; the rest is for the plain kernel.
int ChangeRow(TluColor* row, int count, auto change) {
  int done = 0;
  for (; count > 0 && count - done >= Lanes; done += Lanes)
    Store(row + done, change(Load(row + done)));
  return done;
}

/// The same with `combine(source, destination)`.
int CombineRows(const TluColor* src, TluColor* dst, int count, auto combine) {
  // A register would read pixels that ascending order overwrites first.
  const auto lead = reinterpret_cast<std::uintptr_t>(dst) - reinterpret_cast<std::uintptr_t>(src);
  if (lead < sizeof(TPixels)) return 0;
  return ChangeRow(dst, count, [&](TPixels under) {
    const TPixels over = Load(src);
    src += Lanes;
    return combine(over, under);
  });
}

[[gnu::flatten]] inline void MmxLineAlphaBlend(const TluColor* src, TluColor* dst, int count) {
  const int done = CombineRows(src, dst, count, [](TPixels s, TPixels d) { return Blend(s, d); });
  pixels::MmxLineAlphaBlend(src + done, dst + done, count - done);
}

[[gnu::flatten]] inline void LineTransparent(const TluColor* src, TluColor* dst, int count) {
  const int done = CombineRows(src, dst, count, [](TPixels s, TPixels d) {
    return HasColor(s, luTransparent) ? d : s | AlphaMask;
  });
  pixels::LineTransparent(src + done, dst + done, count - done);
}

[[gnu::flatten]] inline void LineVisible(const TluColor* src, TluColor* dst, int count) {
  const int done =
      CombineRows(src, dst, count, [](TPixels s, TPixels d) { return s >> 24 == 0 ? d : s; });
  pixels::LineVisible(src + done, dst + done, count - done);
}

[[gnu::flatten]] inline void MoveLongword(const void* src, void* dst, int count) {
  if (src == dst) return;
  const auto* from = static_cast<const TluColor*>(src);
  auto* to = static_cast<TluColor*>(dst);
  const int done = CombineRows(from, to, count, [](TPixels s, TPixels) { return s; });
  pixels::MoveLongword(from + done, to + done, count - done);
}

[[gnu::flatten]] inline void FillLongword(void* dst, int count, std::uint32_t value) {
  auto* row = static_cast<TluColor*>(dst);
  const int done = ChangeRow(row, count, [=](TPixels) { return TPixels{} | value; });
  pixels::FillLongword(row + done, count - done, value);
}

[[gnu::flatten]] inline void FillAlpha(void* dst, int count, std::uint8_t alpha) {
  auto* row = static_cast<TluColor*>(dst);
  const TluColor bits = WithAlpha(0, alpha);
  const int done = ChangeRow(row, count, [=](TPixels p) { return (p & ~AlphaMask) | bits; });
  pixels::FillAlpha(row + done, count - done, alpha);
}

[[gnu::flatten]] inline void ClearAlpha(void* bits, int count, std::uint32_t color) {
  auto* row = static_cast<TluColor*>(bits);
  const int done =
      ChangeRow(row, count, [=](TPixels p) { return p & ~(HasColor(p, color) & AlphaMask); });
  pixels::ClearAlpha(row + done, count - done, color);
}

}  // namespace lumora::pixels::LU_INSTRUCTION_SET
