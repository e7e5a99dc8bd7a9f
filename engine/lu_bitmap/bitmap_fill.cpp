// What the bitmap puts into its own pixels.

#include "engine/lu_bitmap/bitmap.h"
#include "engine/lu_bitmap/kernels.h"
#include "engine/lu_utils/processor.h"
#include "engine/pixels/rects.h"
#include "host/graphics/bitmap.h"

namespace lumora {

void TluBitmap::Clear(TluColor color) {
  // An empty bitmap has no pixel memory to pass on.
  if (!Empty()) FillLongwordFunc(GetBits(), FWidth * FHeight, color);
}

void TluBitmap::FillRect(const TRect& rect, TluColor color) {
  const TRect area = rect.Intersected(GetRect());
  if (area.IsEmpty()) return;
  if (!FAlphaBlend) {
    // The routine takes the last column and row, not the ones after them: an area of (2, 3, 6, 8)
    // is passed as 2, 3, 5, 7. The test for an empty area above keeps the last from falling before
    // the first.
    FillLongwordRectFunc(GetBits(), FWidth, FHeight, area.Left, area.Top, area.Right - 1,
                         area.Bottom - 1, color);
    return;
  }
  const pixels::TImageView target = pixels::Cropped(GetView(), area);
  // One row of the colour is built once and blended over each row of the area.
  const TArrayOfluColor line(target.Width, color);
  for (int y = 0; y < target.Height; ++y)
    LineAlphaBlendFunc(line.data(), target.Row(y).data(), target.Width);
  // Blend routines may use MMX registers, which share their state with the x87 unit; EMMS hands it
  // back before floating-point code runs.
  EMMS();
}

void TluBitmap::SetAlpha(std::uint8_t alpha) {
  if (!Empty()) FillAlphaFunc(GetBits(), FWidth * FHeight, alpha);
}

void TluBitmap::SetAlpha(std::uint8_t alpha, const TRect& rect) {
  const TRect area = rect.Intersected(GetRect());
  if (area.IsEmpty()) return;
  FillAlphaRectFunc(GetBits(), FWidth, FHeight, area.Left, area.Top, area.Right - 1,
                    area.Bottom - 1, alpha);
}

void TluBitmap::MergeDraw(const TluBitmap& bitmap, int x, int y, const TRect& srcRect) {
  // Widened first, as the difference of two ints can overflow an int.
  const std::int64_t dx = std::int64_t{x} - srcRect.Left;
  const std::int64_t dy = std::int64_t{y} - srcRect.Top;
  // Clipped on both sides and then shifted back, so that `over` and `under` have the same size.
  // With x = -5 and a `srcRect` from 0 to 20, the columns 0 to 15 here meet the columns 5 to 20 of
  // `bitmap`.
  const TRect area =
      pixels::Shifted(srcRect.Intersected(bitmap.GetRect()), dx, dy).Intersected(GetRect());
  const pixels::TImageView over = pixels::Cropped(GetView(), area);
  const pixels::TImageView under =
      pixels::Cropped(bitmap.GetView(), pixels::Shifted(area, -dx, -dy));

  for (int row = 0; row < over.Height; ++row) {
    const TluColor* below = under.Row(row).data();
    for (TluColor& pixel : over.Row(row)) {
      // Alpha 0 takes the lower pixel whole, alpha included, and 255 keeps the upper one. Only
      // what lies between needs blending.
      if (AlphaOf(pixel) == 0)
        pixel = *below;
      else if (AlphaOf(pixel) < 255)
        pixel = PixelAlphaBlendFunc(pixel, *below);
      ++below;
    }
  }
  EMMS();
}

void TluBitmap::DrawGraphic(const TGraphic& graphic, const TRect& dstRect) {
  if (Empty()) return;
  // The rendering is as large as this bitmap, so `dstRect` means the same in both, and what sticks
  // out is cut off.
  TBitmap rendering(FWidth, FHeight, pf32bit);
  TCanvas& canvas = rendering.GetCanvas();
  canvas.GetBrush().SetColor(clFuchsia);
  canvas.FillRect(GetRect());
  canvas.StretchDraw(dstRect, graphic);

  const pixels::TImageView view = GetView();
  for (int y = 0; y < FHeight; ++y) {
    const auto* rendered = reinterpret_cast<const TluColor*>(rendering.GetScanLine(y));
    for (TluColor& pixel : view.Row(y)) {
      // Fuchsia marks what the graphic did not cover, where the old pixel stays. A covered pixel
      // is replaced with the alpha that the rendering left in it, which is why CopyOpaque sets the
      // alpha afterwards.
      if (ToRGB(*rendered) != clFuchsia) pixel = *rendered;
      ++rendered;
    }
  }
}

}  // namespace lumora
