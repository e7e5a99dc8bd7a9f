#include "engine/pixels/blur.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/pixels/kernel_set.h"

namespace lumora::pixels {
namespace {

/// A sum whose weights add up to the square of `reach`. With the largest radius that takes 70 bits,
/// so it is kept as a multiple of `reach` and a remainder.
class TWeightedSum {
 public:
  explicit TWeightedSum(std::int64_t reach) : FReach(reach) {}

  void Add(std::int64_t amount) {
    FRemainder += amount;
    FMultiple += FRemainder / FReach;
    FRemainder %= FReach;
  }
  void Add(std::int64_t weight, int value) {
    FMultiple += weight / FReach * value;
    Add(weight % FReach * value);
  }
  TluColor GetMean() const {
    return static_cast<TluColor>((FMultiple - (FRemainder < 0 ? 1 : 0)) / FReach);
  }

 private:
  std::int64_t FReach;
  std::int64_t FMultiple = 0;
  std::int64_t FRemainder = 0;
};

/// 1 + 2 + ... + n.
std::int64_t Triangle(std::int64_t n) { return n * (n + 1) / 2; }

/// Adds one blurred channel of `line` to the pixels at `out`, which are `step` apart.
void BlurChannel(std::span<const TluColor> line, int shift, std::int64_t radius, TluColor* out,
                 std::ptrdiff_t step) {
  const std::int64_t reach = radius + 1;
  const std::int64_t last = std::ssize(line) - 1;
  const auto at = [&](std::int64_t x) -> int {
    return line[static_cast<std::size_t>(std::clamp<std::int64_t>(x, 0, last))] >> shift & 0xFF;
  };

  // The sum at the first pixel, and by how much it exceeds the sum one step before.
  const std::int64_t beyond = std::max<std::int64_t>(radius - last, 0);
  TWeightedSum sum(reach);
  sum.Add(Triangle(reach), at(0));
  sum.Add(Triangle(beyond), at(last));
  std::int64_t slope = beyond * (at(last) - at(0));
  for (std::int64_t x = 1; x <= radius - beyond; ++x) {
    sum.Add(reach - x, at(x));
    slope += at(x) - at(0);
  }

  for (std::ptrdiff_t x = 0; x <= last; ++x) {
    out[x * step] |= sum.GetMean() << shift;
    slope += at(x + reach) - 2 * at(x) + at(x - reach);  // The three corners of the weights.
    sum.Add(slope);
  }
}

/// Blurs a row or a column. `line` has its length, and takes a copy of it.
void BlurLine(const TluColor* in, TluColor* out, std::ptrdiff_t step, std::span<TluColor> line,
              int radius) {
  for (std::ptrdiff_t x = 0; x < std::ssize(line); ++x) {
    line[x] = in[x * step];
    out[x * step] = AlphaMask;
  }
  for (const int shift : {0, 8, 16}) BlurChannel(line, shift, radius, out, step);
}

}  // namespace

void PlainBlur(TImageView src, TImageView dst, int radius) {
  std::vector<TluColor> buffer(std::max(dst.Width, dst.Height));
  const auto row = std::span(buffer).first(dst.Width);
  const auto column = std::span(buffer).first(dst.Height);
  for (int y = 0; y < dst.Height; ++y)
    BlurLine(src.Row(y).data(), dst.Row(y).data(), 1, row, radius);
  for (int x = 0; x < dst.Width; ++x)
    BlurLine(dst.Bits + x, dst.Bits + x, dst.Stride, column, radius);
}

void Blur(TImageView image, int radius) { Blur(image, image, radius); }

void Blur(TImageView src, TImageView dst, int radius) {
  if (dst.IsEmpty()) return;
  const TKernelSet& kernels = FastestKernels();
  if (radius >= 1) {
    kernels.Blur(src, dst, radius);
    return;
  }
  for (int y = 0; y < dst.Height; ++y)
    kernels.MoveLongword(src.Row(y).data(), dst.Row(y).data(), dst.Width);
}

}  // namespace lumora::pixels
