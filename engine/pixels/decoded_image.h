#pragma once

#include <vector>

#include "engine/pixels/color.h"

namespace lumora::pixels {

/// An image as a decoder hands it over.
struct TDecodedImage {
  int Width = 0;
  int Height = 0;
  /// Row after row from the top; empty when the data give only a size.
  std::vector<TluColor> Pixels = {};
};

}  // namespace lumora::pixels
