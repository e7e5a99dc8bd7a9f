#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/pixels/color.h"

namespace lumora::pixels {

/// The most pixels that a bitmap can hold: the system counts a section's bytes in an int, as the
/// kernels count its pixels.
inline constexpr std::int64_t MaxBitmapPixels = std::numeric_limits<int>::max() / sizeof(TluColor);

/// An image as a decoder hands it over.
struct TDecodedImage {
  int Width = 0;
  int Height = 0;
  /// Row after row from the top; empty when the data give only a size.
  std::vector<TluColor> Pixels = {};
};

}  // namespace lumora::pixels
