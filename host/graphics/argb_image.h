#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "host/core/api.h"
#include "host/core/geometry.h"

namespace lumora::host {

/// The most pixels that a picture may have. A file that claims more is taken to be damaged.
inline constexpr std::int64_t MaxImagePixels = std::int64_t{1} << 27;

inline constexpr std::uint32_t ArgbAlphaMask = 0xFF000000;

constexpr std::int64_t Area(TSize size) { return std::int64_t{size.Width} * size.Height; }

/// Pixels in plain memory, each 0xAARRGGBB, in rows from the top with no gaps between them.
/// Alpha is straight wherever it is not said to be premultiplied.
class LU_HOST_API TArgbImage {
 public:
  TArgbImage() = default;
  /// A wholly transparent image; 0 x 0 unless both sides are positive. Raises EOutOfResources
  /// beyond MaxImagePixels.
  explicit TArgbImage(TSize size);

  TSize GetSize() const { return FSize; }
  bool IsEmpty() const { return FPixels.empty(); }

  std::span<std::uint32_t> GetPixels() { return FPixels; }
  std::span<const std::uint32_t> GetPixels() const { return FPixels; }
  /// Raises EListError for a row outside the image.
  std::span<std::uint32_t> GetRow(int y);
  std::span<const std::uint32_t> GetRow(int y) const;

  /// A copy of `rect`, which must lie inside the image.
  TArgbImage Cropped(const TRect& rect) const;

  friend bool operator==(const TArgbImage&, const TArgbImage&) = default;

 private:
  TSize FSize;
  std::vector<std::uint32_t> FPixels;
};

/// `image` with its colours multiplied by their alpha, to the nearest value.
LU_HOST_API TArgbImage Premultiplied(TArgbImage image);
/// The way back, as far as the rounding allows.
LU_HOST_API TArgbImage Unpremultiplied(TArgbImage image);
/// A premultiplied image at another size: averaged where it shrinks, interpolated where it grows.
LU_HOST_API TArgbImage Resampled(const TArgbImage& image, TSize size);

}  // namespace lumora::host
