#pragma once

// The stack blur with a line in each lane. Columns lie side by side as they are; rows are
// transposed first. Both go through a strip that is small enough to stay in the cache.

#include <algorithm>
#include <cstddef>
#include <memory>

#include "engine/pixels/blur.h"
#include "engine/pixels/vector/lanes.h"

namespace lumora::pixels::LU_INSTRUCTION_SET {

/// Up to this radius a sum fits in a lane.
inline constexpr int MaxRadius = 2890;
/// Up to this radius single precision alone divides exactly, whatever the rounding mode.
inline constexpr int MaxFloatRadius = 89;
/// The number of columns blurred at a time: two cache lines of each row.
inline constexpr int StripWidth = 32;

/// One channel's weighted sums, as the window slides along the lines.
template <int Shift>
class TWindow {
 public:
  /// Starts so far before the lines that it sees only their first pixels.
  TWindow(TPixels first, int divisor) : FSum(Channel(first) * divisor) {}

  void Slide(TPixels behind, TPixels centre, TPixels ahead) {
    FSlope += Channel(ahead) + Channel(behind) - 2 * Channel(centre);
    FSum += FSlope;
  }

  template <bool Correct>
  TPixels GetMean(int divisor, float reciprocal) const {
    const TFloats estimate = (__builtin_convertvector(FSum, TFloats) + 0.5F) * reciprocal;
    TIntegers mean = __builtin_convertvector(estimate, TIntegers);
    if constexpr (Correct) {
      const TIntegers remainder = FSum - mean * divisor;
      mean += (remainder < 0) - (remainder >= divisor);
    }
    return TPixels(mean) << Shift;
  }

 private:
  static TIntegers Channel(TPixels pixels) { return TIntegers(pixels >> Shift & 0xFF); }

  TIntegers FSum;
  TIntegers FSlope{};
};

/// Blurs the first `Lanes` columns of `in` into `out`.
template <bool Correct>
void BlurLanes(TImageView in, TImageView out, int radius) {
  const int reach = radius + 1;
  const int divisor = reach * reach;
  const float reciprocal = 1.0F / static_cast<float>(divisor);
  const int last = in.Height - 1;
  const auto at = [&](int y) { return Load(in.Row(y).data()); };

  TWindow<0> blue(at(0), divisor);
  TWindow<8> green(at(0), divisor);
  TWindow<16> red(at(0), divisor);
  const auto slide = [&](TPixels behind, TPixels centre, TPixels ahead) {
    blue.Slide(behind, centre, ahead);
    green.Slide(behind, centre, ahead);
    red.Slide(behind, centre, ahead);
  };
  for (int y = 1; y <= radius; ++y) slide(at(0), at(0), at(std::min(y, last)));
  for (int y = 0; y <= last; ++y) {
    Store(out.Row(y).data(), AlphaMask | blue.GetMean<Correct>(divisor, reciprocal) |
                                 green.GetMean<Correct>(divisor, reciprocal) |
                                 red.GetMean<Correct>(divisor, reciprocal));
    slide(at(std::max(y - reach, 0)), at(y), at(std::min(y + reach, last)));
  }
}

/// Blurs the columns of a strip whose rows are padded to whole registers.
inline void BlurStrip(TImageView in, TImageView out, int radius) {
  for (int x = 0; x < in.Width; x += Lanes) {
    const TImageView from = in.Part(x, 0, Lanes, in.Height);
    const TImageView to = out.Part(x, 0, Lanes, in.Height);
    if (radius <= MaxFloatRadius) {
      BlurLanes<false>(from, to, radius);
    } else {
      BlurLanes<true>(from, to, radius);
    }
  }
}

/// Transposes the 4 x 4 pixels at the top left.
inline void TransposeBlock(TImageView from, TImageView to) {
  using TQuad [[gnu::vector_size(16)]] = TluColor;
  const auto row = [&](int y) { return Load<TQuad>(from.Row(y).data()); };
  const auto low = [](TQuad a, TQuad b) { return TQuad{a[0], b[0], a[1], b[1]}; };
  const auto high = [](TQuad a, TQuad b) { return TQuad{a[2], b[2], a[3], b[3]}; };
  const TQuad leftEven = low(row(0), row(2));
  const TQuad leftOdd = low(row(1), row(3));
  const TQuad rightEven = high(row(0), row(2));
  const TQuad rightOdd = high(row(1), row(3));
  Store(to.Row(0).data(), low(leftEven, leftOdd));
  Store(to.Row(1).data(), high(leftEven, leftOdd));
  Store(to.Row(2).data(), low(rightEven, rightOdd));
  Store(to.Row(3).data(), high(rightEven, rightOdd));
}

inline void Transpose(TImageView from, TImageView to) {
  const int width = from.Width & ~3;
  const int height = from.Height & ~3;
  for (int y = 0; y < height; y += 4) {
    for (int x = 0; x < width; x += 4) TransposeBlock(from.Part(x, y, 4, 4), to.Part(y, x, 4, 4));
  }
  for (int y = 0; y < from.Height; ++y) {
    for (int x = y < height ? width : 0; x < from.Width; ++x) to.Row(x)[y] = from.Row(y)[x];
  }
}

inline void CopyStrip(TImageView from, TImageView to) {
  for (int y = 0; y < from.Height; ++y) {
    if (from.Width == StripWidth) {
      for (int x = 0; x < StripWidth; x += Lanes) Store(&to.Row(y)[x], Load(&from.Row(y)[x]));
    } else {
      std::copy_n(from.Row(y).data(), from.Width, to.Row(y).data());
    }
  }
}

[[gnu::flatten]] inline void Blur(TImageView src, TImageView dst, int radius) {
  if (radius > MaxRadius) {
    PlainBlur(src, dst, radius);
    return;
  }
  const auto registers =
      std::max<std::size_t>(dst.Width, std::size_t{StripWidth / Lanes} * dst.Height);
  const auto strips = std::make_unique<TPixels[]>(2 * registers);
  auto* const before = reinterpret_cast<TluColor*>(&strips[0]);
  auto* const after = reinterpret_cast<TluColor*>(&strips[registers]);

  for (int y = 0; y < dst.Height; y += Lanes) {
    const int rows = std::min(Lanes, dst.Height - y);
    const TImageView in{before, rows, dst.Width, Lanes};
    const TImageView out{after, rows, dst.Width, Lanes};
    Transpose(src.Part(0, y, dst.Width, rows), in);
    BlurStrip(in, out, radius);
    Transpose(out, dst.Part(0, y, dst.Width, rows));
  }
  for (int x = 0; x < dst.Width; x += StripWidth) {
    const TImageView columns = dst.Part(x, 0, std::min(StripWidth, dst.Width - x), dst.Height);
    const TImageView in{before, columns.Width, dst.Height, StripWidth};
    const TImageView out{after, columns.Width, dst.Height, StripWidth};
    CopyStrip(columns, in);
    BlurStrip(in, out, radius);
    CopyStrip(out, columns);
  }
}

}  // namespace lumora::pixels::LU_INSTRUCTION_SET
