#pragma once

#include <cstddef>
#include <span>

#include "engine/pixels/color.h"

namespace lumora::pixels {

/// A rectangle of pixels in someone else's memory.
struct TImageView {
  /// The top-left pixel.
  TluColor* Bits = nullptr;
  int Width = 0;
  int Height = 0;
  /// The distance in pixels from a row to the one below it; negative for a bottom-up section.
  std::ptrdiff_t Stride = Width;

  bool IsEmpty() const { return Width <= 0 || Height <= 0; }
  std::span<TluColor> Row(int y) const {
    return {Bits + y * Stride, static_cast<std::size_t>(Width)};
  }
  /// A part that lies wholly inside the view.
  TImageView Part(int x, int y, int width, int height) const {
    return {Bits + y * Stride + x, width, height, Stride};
  }
};

}  // namespace lumora::pixels
