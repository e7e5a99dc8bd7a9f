#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/graphics/bitmap_pixels.h"
#include "tests/support/test_data.h"

namespace lumora::test {

using TPixels = std::vector<std::uint32_t>;

/// The bytes of a file in tests/data/images; make_images.py there says what they show.
inline host::TBytes ImageFile(const std::string& name) {
  const std::string bytes = ReadData("images/" + name);
  return {bytes.begin(), bytes.end()};
}

/// A 32-bit bitmap of one value in all four bytes of its pixels.
inline std::unique_ptr<host::TBitmap> Filled(host::TSize size, std::uint32_t pixel) {
  host::TArgbImage image(size);
  std::ranges::fill(image.GetPixels(), pixel);
  return host::BitmapOf(image);
}

/// All four bytes of each pixel in a row of a 32-bit bitmap.
inline TPixels RowOf(const host::TBitmap& bitmap, int y) {
  const auto* const row = reinterpret_cast<const std::uint32_t*>(bitmap.GetScanLine(y));
  return {row, row + bitmap.GetWidth()};
}

}  // namespace lumora::test
