// What the bitmap finds out about its own pixels.

#include <algorithm>
#include <cstdlib>

#include "engine/lu_bitmap/bitmap.h"
#include "engine/pixels/rects.h"

namespace lumora {
namespace {

bool IsTranslucent(TluColor color) { return AlphaOf(color) != 0 && AlphaOf(color) != 255; }

// The comparison is strict, so a channel that differs by Quantity itself is already too far off.
// Alpha plays no part.
bool IsNear(TluColor a, TluColor b) {
  return std::abs(RedOf(a) - RedOf(b)) < Quantity && std::abs(GreenOf(a) - GreenOf(b)) < Quantity &&
         std::abs(BlueOf(a) - BlueOf(b)) < Quantity;
}

}  // namespace

void TluBitmap::CheckRGBA() {
  for (TluColor& pixel : GetPixels()) {
    const std::uint8_t alpha = AlphaOf(pixel);
    // With alpha 100, a red of 200 becomes 100 and a blue of 40 stays. Alpha 0 turns the whole
    // pixel into 0, and alpha 255 changes nothing.
    const auto lowered = [alpha](std::uint8_t value) -> TluColor { return std::min(value, alpha); };
    pixel = (pixel & AlphaMask) | lowered(RedOf(pixel)) << 16 | lowered(GreenOf(pixel)) << 8 |
            lowered(BlueOf(pixel));
  }
}

void TluBitmap::CheckingAlphaBlend() { CheckingAlphaBlend(GetRect()); }

void TluBitmap::CheckingAlphaBlend(const TRect& rect) {
  const pixels::TImageView area = pixels::Cropped(GetView(), rect);
  // The flag also ends the loop: one translucent pixel settles the answer. Pixels outside `rect`
  // have no say in it.
  FAlphaBlend = false;
  for (int y = 0; y < area.Height && !FAlphaBlend; ++y)
    FAlphaBlend = std::ranges::any_of(area.Row(y), IsTranslucent);
}

void TluBitmap::CheckingTransparent(TluColor color) { CheckingTransparent(GetRect(), color); }

void TluBitmap::CheckingTransparent(const TRect& rect, TluColor color) {
  const pixels::TImageView area = pixels::Cropped(GetView(), rect);
  FTransparent = false;
  for (int y = 0; y < area.Height; ++y) {
    for (TluColor& pixel : area.Row(y)) {
      if (!IsNear(pixel, color)) continue;
      // This overwrites the pixel's colour and alpha for good, so the loop must visit every row
      // and cannot stop at the first match.
      pixel = luTransparent;
      FTransparent = true;
    }
  }
}

}  // namespace lumora
