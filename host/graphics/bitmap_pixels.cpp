#include "host/graphics/bitmap_pixels.h"

#include <algorithm>
#include <cstring>

namespace lumora::host {
namespace {

/// The pixels of a bitmap in 32 bits, with whatever its fourth bytes hold.
TArgbImage RawPixelsOf(const TBitmap& bitmap) {
  if (bitmap.IsEmpty()) return {};
  TBitmap converted;
  const bool convert = bitmap.GetPixelFormat() != pf32bit;
  if (convert) {
    converted.Assign(bitmap);
    converted.SetPixelFormat(pf32bit);
  }
  const TBitmap& source = convert ? converted : bitmap;
  TArgbImage image({source.GetWidth(), source.GetHeight()});
  for (int y = 0; y < source.GetHeight(); ++y) {
    const auto row = image.GetRow(y);
    std::memcpy(row.data(), source.GetScanLine(y), row.size_bytes());
  }
  return image;
}

void MakeOpaque(TArgbImage& image) {
  for (std::uint32_t& pixel : image.GetPixels()) pixel |= ArgbAlphaMask;
}

}  // namespace

std::unique_ptr<TBitmap> BitmapOf(const TArgbImage& image) {
  const auto [width, height] = image.GetSize();
  auto bitmap = std::make_unique<TBitmap>(width, height, pf32bit);
  for (int y = 0; y < height; ++y) {
    const auto row = image.GetRow(y);
    std::memcpy(bitmap->GetScanLine(y), row.data(), row.size_bytes());
  }
  return bitmap;
}

TArgbImage OpaquePixelsOf(const TBitmap& bitmap) {
  TArgbImage image = RawPixelsOf(bitmap);
  MakeOpaque(image);
  return image;
}

TArgbImage PixelsOf(const TBitmap& bitmap) {
  TArgbImage image = RawPixelsOf(bitmap);
  const auto hasAlpha = [](std::uint32_t pixel) { return (pixel & ArgbAlphaMask) != 0; };
  if (bitmap.GetPixelFormat() != pf32bit || std::ranges::none_of(image.GetPixels(), hasAlpha)) {
    MakeOpaque(image);
  }
  return image;
}

TArgbImage CaptureDrawing(TSize size, const std::function<void(TCanvas&)>& draw) {
  const auto drawnOn = [&](std::uint32_t background) {
    TArgbImage blank(size);
    std::ranges::fill(blank.GetPixels(), background);
    const auto bitmap = BitmapOf(blank);
    draw(bitmap->GetCanvas());
    return RawPixelsOf(*bitmap);
  };
  // Most of GDI leaves no alpha, but how much of the background shows tells it all the same.
  TArgbImage image = drawnOn(0x000000);
  const TArgbImage onWhite = drawnOn(0xFFFFFF);
  const auto combine = [](std::uint32_t dark, std::uint32_t light) {
    const int showing = static_cast<int>(light & 0xFF) - static_cast<int>(dark & 0xFF);
    const std::uint32_t alpha = 255 - std::max(showing, 0);
    return alpha << 24 | (dark & ~ArgbAlphaMask);
  };
  std::ranges::transform(image.GetPixels(), onWhite.GetPixels(), image.GetPixels().begin(),
                         combine);
  return image;
}

}  // namespace lumora::host
