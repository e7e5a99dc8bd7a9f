#include "host/graphics/argb_image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "host/core/exceptions.h"

namespace lumora::host {
namespace {

constexpr int WeightBits = 22;  // Leaves room for 255 times the sum of the weights in 32 bits.
constexpr std::uint32_t WeightSum = 1U << WeightBits;

/// The run of source pixels that makes one pixel of the result.
struct TTaps {
  int First = 0;
  std::vector<std::uint32_t> Weights;
};

/// Each source pixel counts by its overlap with a window that is one result pixel wide, or one
/// source pixel if that is more.
TTaps TapsOf(int position, int from, int to) {
  const double scale = static_cast<double>(from) / to;
  const double centre = (position + 0.5) * scale;
  const double reach = std::max(scale, 1.0) / 2;
  const double start = std::max(centre - reach, 0.0);
  const double end = std::min<double>(centre + reach, from);

  TTaps taps{static_cast<int>(start), {}};
  std::uint32_t given = 0;
  for (int source = taps.First; source < end; ++source) {
    // Rounding the running total makes the weights add up exactly, so opaque stays opaque.
    const double covered = (std::min(source + 1.0, end) - start) / (end - start);
    const auto total = static_cast<std::uint32_t>(std::lround(covered * WeightSum));
    taps.Weights.push_back(total - given);
    given = total;
  }
  return taps;
}

std::uint32_t Mix(std::span<const std::uint32_t> row, const TTaps& taps) {
  std::array<std::uint32_t, 4> sums{};
  const std::uint32_t* source = &row[taps.First];
  for (const std::uint32_t weight : taps.Weights) {
    for (int channel = 0; channel < 4; ++channel) {
      sums[channel] += (*source >> channel * 8 & 0xFF) * weight;
    }
    ++source;
  }
  std::uint32_t mixed = 0;
  for (int channel = 0; channel < 4; ++channel) {
    mixed |= (sums[channel] + WeightSum / 2) >> WeightBits << channel * 8;
  }
  return mixed;
}

/// Resamples the rows to `width` and stores them as columns, so that two calls do both directions.
TArgbImage ResampledAndTransposed(const TArgbImage& image, int width) {
  const auto [from, height] = image.GetSize();
  std::vector<TTaps> taps(width);
  for (int x = 0; x < width; ++x) taps[x] = TapsOf(x, from, width);

  TArgbImage result({height, width});
  const auto pixels = result.GetPixels();
  for (int y = 0; y < height; ++y) {
    const auto row = image.GetRow(y);
    for (int x = 0; x < width; ++x) pixels[x * height + y] = Mix(row, taps[x]);
  }
  return result;
}

/// Replaces each colour channel of the pixels that are not opaque by `map(value, alpha)`.
template <class Map>
void MapTranslucent(TArgbImage& image, Map map) {
  for (std::uint32_t& pixel : image.GetPixels()) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 255) continue;
    const auto channel = [&](int shift) { return map(pixel >> shift & 0xFF, alpha) << shift; };
    pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
  }
}

}  // namespace

TArgbImage::TArgbImage(TSize size) {
  if (size.Width <= 0 || size.Height <= 0) return;
  if (Area(size) > MaxImagePixels) throw EOutOfResources(L"The image is too large");
  FSize = size;
  FPixels.resize(static_cast<std::size_t>(Area(size)));
}

std::span<std::uint32_t> TArgbImage::GetRow(int y) {
  return GetPixels().subspan(CheckedIndex(y, FSize.Height) * FSize.Width, FSize.Width);
}

std::span<const std::uint32_t> TArgbImage::GetRow(int y) const {
  return GetPixels().subspan(CheckedIndex(y, FSize.Height) * FSize.Width, FSize.Width);
}

TArgbImage TArgbImage::Cropped(const TRect& rect) const {
  Assert(rect.Left >= 0 && rect.Right <= FSize.Width);
  TArgbImage part(rect.Size());
  for (int y = 0; y < part.FSize.Height; ++y) {
    std::ranges::copy(GetRow(rect.Top + y).subspan(rect.Left, rect.Width()),
                      part.GetRow(y).begin());
  }
  return part;
}

TArgbImage Premultiplied(TArgbImage image) {
  MapTranslucent(
      image, [](std::uint32_t value, std::uint32_t alpha) { return (value * alpha + 127) / 255; });
  return image;
}

TArgbImage Unpremultiplied(TArgbImage image) {
  MapTranslucent(image, [](std::uint32_t value, std::uint32_t alpha) {
    return alpha == 0 ? 0 : std::min((value * 255 + alpha / 2) / alpha, 255U);
  });
  return image;
}

TArgbImage Resampled(const TArgbImage& image, TSize size) {
  if (image.GetSize() == size) return image;
  if (image.IsEmpty() || size.Width <= 0 || size.Height <= 0) return TArgbImage(size);
  return ResampledAndTransposed(ResampledAndTransposed(image, size.Width), size.Height);
}

}  // namespace lumora::host
