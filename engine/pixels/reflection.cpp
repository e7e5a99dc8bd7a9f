/*
 * Mirrors an image in place and fades the mirrored copy out row by row.
 */
#include "engine/pixels/reflection.h"

#include <algorithm>

#include "engine/pixels/strict_float.h"

namespace lumora::pixels {

void FlipVert(TImageView image) {
  for (int y = 0; y < image.Height / 2; ++y) {
    std::ranges::swap_ranges(image.Row(y), image.Row(image.Height - 1 - y));
  }
}

void Reflect(TImageView image, int divisor) {
  if (image.IsEmpty()) return;
  FlipVert(image);
  const TDouble step = TDouble(1) / image.Height * 2;
  TDouble opacity = 1;
  for (int y = 0; y < image.Height; ++y) {
    for (TluColor& pixel : image.Row(y)) {
      // Below the middle the opacity turns negative. With height 4, divisor 2 and alpha 200 the
      // rows get 100, 50, 0 and -50, which would wrap to 206 if not raised to 0.
      const int alpha = (opacity * AlphaOf(pixel)).Round() / divisor;
      pixel = WithAlpha(pixel, static_cast<std::uint8_t>(std::max(alpha, 0)));
    }
    opacity = opacity - step;
  }
}

}  // namespace lumora::pixels
