#include "engine/lu_effect/manual_effects.h"

#include <algorithm>
#include <vector>

#include "engine/lu_bitmap/blits.h"
#include "engine/pixels/blur.h"
#include "engine/pixels/rounding.h"

namespace lumora {
namespace {

/// How far a picture that crosses `image` in that direction has come.
TPoint Travel(const TluBitmap& image, TluRotation direction, int percent) {
  const int x = pixels::MulDiv(image.GetWidth(), percent, 100);
  const int y = pixels::MulDiv(image.GetHeight(), percent, 100);
  switch (direction) {
    case vrRotate90: return {0, -y};
    case vrRotate180: return {-x, 0};
    case vrRotate270: return {0, y};
    default: return {x, 0};
  }
}

/// Draws `source` at `at` onto a copy of `dest`, and that back onto `source`. A row of the copy at
/// a time is enough, if no row of `source` changes before it has been read.
void Uncover(TluBitmap& source, const TluBitmap& dest, TPoint at) {
  const pixels::TImageView over = source.GetView();
  const pixels::TImageView under = dest.GetView();
  const pixels::TRowPainter paintOver = GetRowPainter(source);
  const pixels::TRowPainter paintBack = GetRowPainter(dest);
  const int width = std::min(over.Width, under.Width);
  const int height = std::min(over.Height, under.Height);
  const TRect covered = source.GetRect().Moved(at).Intersected({0, 0, width, height});

  std::vector<TluColor> line(width);
  for (int step = 0; step < height; ++step) {
    const int y = at.Y > 0 ? height - 1 - step : step;
    std::copy_n(under.Row(y).data(), width, line.data());
    if (covered.Contains({covered.Left, y}))
      paintOver(&over.Row(y - at.Y)[covered.Left - at.X], &line[covered.Left], covered.Width());
    paintBack(line.data(), over.Row(y).data(), width);
  }
}

}  // namespace

void ProcManualSlide(TluBitmap& sourceImage, TluBitmap& destImage, TluAnimationRec& animation,
                     std::uint8_t percent) {
  const TluRotation direction = animation.GetRotation();
  const TPoint at = Travel(sourceImage, direction, percent) - Travel(sourceImage, direction, 100);
  destImage.SetAlphaBlend(true);
  destImage.Draw(sourceImage, at.X, at.Y);
}

void ProcManualSlideBack(TluBitmap& sourceImage, TluBitmap& destImage, TluAnimationRec& animation,
                         std::uint8_t percent) {
  // Sideways the old picture leaves by the side that the other effects enter from.
  const TPoint travel = Travel(sourceImage, animation.GetRotation(), percent);
  destImage.SetAlphaBlend(true);
  Uncover(sourceImage, destImage, {-travel.X, travel.Y});
}

void ProcManualPush(TluBitmap& sourceImage, TluBitmap& destImage, TluAnimationRec& animation,
                    std::uint8_t percent) {
  const TPoint at = Travel(sourceImage, animation.GetRotation(), percent);
  sourceImage.Draw(sourceImage, at.X, at.Y);
  ProcManualSlide(sourceImage, destImage, animation, percent);
}

void ProcManualBlur(TluBitmap& sourceImage, TluBitmap& destImage, TluAnimationRec& /*animation*/,
                    std::uint8_t percent) {
  if (percent == 0) return;
  const int radius = (100 - percent) / 10;
  if (destImage.Empty()) {
    Blur(sourceImage, radius);
    return;
  }
  // As Assign and then Blur, without the pass that only copies.
  sourceImage.SetSize(destImage.GetWidth(), destImage.GetHeight());
  sourceImage.SetName(destImage.GetName());
  sourceImage.SetTransparent(destImage.GetTransparent());
  sourceImage.SetAlphaBlend(destImage.GetAlphaBlend());
  pixels::Blur(destImage.GetView(), sourceImage.GetView(), radius);
}

}  // namespace lumora
