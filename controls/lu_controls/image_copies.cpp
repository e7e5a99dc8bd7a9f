#include "controls/lu_controls/image_copies.h"

#include <algorithm>

#include "controls/lu_pngimagelist.h"
#include "engine/lu_bitmap/blur.h"
#include "engine/pixels/rects.h"

namespace lumora {
namespace {

constexpr int MaxGlowRadius = 1024;

TluColor SilhouetteColor() { return luColor(clRed, 255); }

void Store(TluBitmap& bitmap, const TArgbImage& image) {
  std::ranges::copy(image.GetPixels(), bitmap.GetPixels().begin());
  bitmap.CheckingAlphaBlend();
}

// Uses up `image`, whose top-left pixel tells its background.
void StampSilhouette(TluBitmap& bitmap, TluBitmap& image, int blurSize) {
  if (image.Empty()) return;
  const TluColor background = image.GetPixel(0, 0);
  std::ranges::replace_if(
      image.GetPixels(), [=](TluColor pixel) { return pixel != background; }, SilhouetteColor());
  image.CheckingTransparent(background);
  for (const std::int64_t shift : {0, -1, 1}) {
    const int offset = pixels::Saturated(blurSize + shift);
    image.Draw(bitmap.GetCanvas(), offset, offset);
  }
}

}  // namespace

void MakeCopyFromPng(TluBitmap& bitmap, const TPngImage& png) {
  bitmap.SetSize(png.GetWidth(), png.GetHeight());
  Store(bitmap, png.ToArgb());
}

void MakeCopyFromImageList(TluBitmap& bitmap, TCustomImageList& imageList, int index) {
  TArgbImage drawn(imageList.GetSize());
  if (drawn.IsEmpty()) return;
  bitmap.SetSize(imageList.GetWidth(), imageList.GetHeight());
  bitmap.Clear(0);
  imageList.Draw(bitmap.GetCanvas(), 0, 0, index);
  // The system's blending leaves the colours multiplied by their alpha.
  std::ranges::copy(bitmap.GetPixels(), drawn.GetPixels().begin());
  Store(bitmap, Unpremultiplied(std::move(drawn)));
}

void MakeBlurBlank(TluBitmap& bitmap, const TPngImage& png, int blurSize) {
  const TArgbImage image = png.ToArgb();
  const TRect area = pixels::SaturatedBounds(blurSize, blurSize, png.GetWidth(), png.GetHeight())
                         .Intersected(bitmap.GetRect());
  const TluColor color = SilhouetteColor();
  for (int y = area.Top; y < area.Bottom; ++y) {
    const auto source = image.GetRow(y - blurSize);
    TluColor* const row = bitmap.GetScanLine(y);
    for (int x = area.Left; x < area.Right; ++x)
      if (AlphaOf(source[static_cast<std::size_t>(x - blurSize)]) != 0) row[x] = color;
  }
  bitmap.CheckingAlphaBlend();
}

void MakeBlurBlank2(TluBitmap& bitmap, const TBitmap& source, int blurSize) {
  TluBitmap image;
  image.Assign(source);
  StampSilhouette(bitmap, image, blurSize);
}

void MakeBlurBlank3(TluBitmap& bitmap, TCustomImageList& imageList, int index, int blurSize) {
  if (index < 0 || index >= imageList.GetCount()) return;
  if (auto* const pngs = dynamic_cast<TluPngImageList*>(&imageList))
    return MakeBlurBlank(bitmap, pngs->GetPngImages()[index].GetPngImage(), blurSize);
  TBitmap source;
  imageList.GetBitmap(index, source);
  TluBitmap image;
  image.Assign(source);
  image.SetAlphaBlend(true);
  StampSilhouette(bitmap, image, blurSize);
}

void SilhouetteToGlow(TluBitmap& bitmap, int radius, TColor color) {
  Blur(bitmap, radius);
  const TluColor tint = FromRGB(color);
  for (TluColor& pixel : bitmap.GetPixels()) pixel = WithAlpha(tint, RedOf(pixel));
  bitmap.SetAlphaBlend(true);
}

int UsableGlowRadius(int radius) { return std::clamp(radius, 0, MaxGlowRadius); }

}  // namespace lumora
