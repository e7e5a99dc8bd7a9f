/*
 * Keeps a decoded PNG as pixels, a format, an optional separate alpha channel and the file it came
 * from. Loading, assigning and clearing all go through Take, which sets these together. Pixel and
 * alpha edits go through BeginEdit, which first settles on a format that an 8-bit file can
 * express. SaveToBytes returns the kept file if there is one, and otherwise encodes the pixels and
 * adds the colour key.
 */
#include "host/graphics/png_image.h"

#include <algorithm>

#include "host/core/class_info.h"
#include "host/core/exceptions.h"
#include "host/graphics/bitmap_pixels.h"
#include "host/graphics/wic.h"

namespace lumora::host {
namespace {

/// Turns 0x00RRGGBB into 0x00BBGGRR and back, and drops the top byte.
constexpr std::uint32_t SwapRedAndBlue(std::uint32_t color) {
  return (color & 0xFF) << 16 | (color & 0xFF00) | (color >> 16 & 0xFF);
}

std::vector<std::uint8_t> AlphaOf(const TArgbImage& image) {
  std::vector<std::uint8_t> alpha(image.GetPixels().size());
  std::ranges::transform(image.GetPixels(), alpha.begin(), [](std::uint32_t pixel) {
    return static_cast<std::uint8_t>(pixel >> 24);
  });
  return alpha;
}

}  // namespace

const TClassInfo& TPngImage::Class() {
  static const auto info = DescribeClass<TPngImage, TDecodedGraphic>(L"TPngImage");
  return info;
}

void TPngImage::Assign(const TPersistent& source) {
  if (const auto* const png = dynamic_cast<const TPngImage*>(&source)) {
    Take(png->ToArgb(), png->FFormat, png->FFile);
  } else if (const auto* const bitmap = dynamic_cast<const TBitmap*>(&source)) {
    // The default format is RGB without transparency.
    Take(OpaquePixelsOf(*bitmap), {}, {});
  } else {
    TDecodedGraphic::Assign(source);
  }
}

TColor TPngImage::GetTransparentColor() const {
  return FFormat.Transparency == ptmBit ? static_cast<TColor>(SwapRedAndBlue(FFormat.Key)) : clNone;
}

TColor TPngImage::GetPixels(int x, int y) const {
  return static_cast<TColor>(SwapRedAndBlue(FPixels.GetRow(y)[CheckedIndex(x, GetWidth())]));
}

void TPngImage::SetPixels(int x, int y, TColor color) {
  // Looked up before BeginEdit, so a position outside the image raises while the format is still
  // unchanged.
  std::uint32_t& pixel = FPixels.GetRow(y)[CheckedIndex(x, GetWidth())];
  BeginEdit();
  // Has to follow BeginEdit, which may have replaced the key by an alpha channel.
  pixel = WithKeyAlpha(SwapRedAndBlue(ColorToRGB(color)));
}

void TPngImage::CreateAlpha() {
  if (IsEmpty() || FFormat.HasAlphaChannel()) return;
  AddAlphaChannel();
  Outdate();
  Changed();
}

std::span<const std::uint8_t> TPngImage::GetAlphaScanline(int y) const {
  // Checked before the test for an alpha channel, so a bad row raises even when there is none.
  const std::size_t start = CheckedIndex(y, GetHeight()) * GetWidth();
  if (FAlpha.empty()) return {};
  return std::span(FAlpha).subspan(start, GetWidth());
}

std::span<std::uint8_t> TPngImage::EditAlphaScanline(int y) {
  const std::size_t start = CheckedIndex(y, GetHeight()) * GetWidth();
  // Leaves before BeginEdit, so asking in vain does not count as an edit.
  if (FAlpha.empty()) return {};
  BeginEdit();
  return std::span(FAlpha).subspan(start, GetWidth());
}

TArgbImage TPngImage::ToArgb() const {
  TArgbImage image = FPixels;
  const auto pixels = image.GetPixels();
  // Does nothing without an alpha channel; the pixels then carry their own alpha, from a key or a
  // palette.
  for (std::size_t i = 0; i < FAlpha.size(); ++i) {
    pixels[i] = std::uint32_t{FAlpha[i]} << 24 | (pixels[i] & ~ArgbAlphaMask);
  }
  return image;
}

void TPngImage::LoadFromBytes(TByteView bytes) {
  const TPngLayout layout = InspectPng(bytes);
  const TByteView file = bytes.first(layout.Length);
  // The file is decoded before Take runs, so a failure leaves the present image alone.
  Take(DecodeImage(file, TImageFormat::Png), layout.Format, {file.begin(), file.end()});
}

TBytes TPngImage::SaveToBytes() const {
  if (IsEmpty() || !FFile.empty()) return FFile;
  TBytes file = EncodePng(ToArgb(), FFormat.HasAlphaChannel());
  // A key never meets an alpha channel here, because both FormatOf and AddAlphaChannel pair the
  // latter with ptmPartial.
  if (FFormat.Transparency == ptmBit) AddPngColorKey(file, FFormat.Key);
  return file;
}

void TPngImage::Take(TArgbImage pixels, const TPngFormat& format, TBytes file) {
  // Has to read the pixels before they are moved away below.
  FAlpha = format.HasAlphaChannel() ? AlphaOf(pixels) : std::vector<std::uint8_t>();
  FFormat = format;
  Replace(std::move(pixels), std::move(file));
}

void TPngImage::BeginEdit() {
  // Only an image that still has its file can be anything but 8-bit RGB.
  if (!FFile.empty()) {
    // Tests whether the key alone would reproduce each pixel's alpha. If a palette has red both as
    // its clear entry and as an opaque one, the opaque 0xFFFF0000 would become 0x00FF0000, so the
    // image needs an alpha channel instead.
    const auto followsKey = [this](std::uint32_t pixel) { return pixel == WithKeyAlpha(pixel); };
    if (FFormat.Transparency == ptmPartial ||
        !std::ranges::all_of(FPixels.GetPixels(), followsKey)) {
      AddAlphaChannel();
    } else {
      // The key and its mode stay as they are.
      FFormat.ColorType = pctRGB;
    }
  }
  Outdate();
}

void TPngImage::AddAlphaChannel() {
  // An existing channel is kept, as it may hold edits that FPixels lacks.
  if (FAlpha.empty()) FAlpha = AlphaOf(FPixels);
  FFormat = {pctRGBAlpha, ptmPartial};
}

std::uint32_t TPngImage::WithKeyAlpha(std::uint32_t pixel) const {
  const std::uint32_t color = pixel & ~ArgbAlphaMask;
  return FFormat.Transparency == ptmBit && color == FFormat.Key ? color : color | ArgbAlphaMask;
}

}  // namespace lumora::host
