#include "host/graphics/system_list_stream.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "host/core/exceptions.h"
#include "host/graphics/com_stream.h"
#include "host/graphics/dib_section.h"
#include "host/graphics/system_list_layout.h"

namespace lumora::host {
namespace {

/// The pixels of a system bitmap in 32 bits, with whatever its fourth bytes hold.
TArgbImage RawPixelsOf(HBITMAP bitmap) {
  const auto copy = TDibSection::CopyOf(bitmap);
  const bool is32 = copy->GetFormat() == pf32bit;
  const auto converted = is32 ? nullptr : copy->Converted(copy->GetSize(), pf32bit);
  const TDibSection& section = is32 ? *copy : *converted;
  TArgbImage image(section.GetSize());
  for (int y = 0; y < image.GetSize().Height; ++y) {
    const auto row = image.GetRow(y);
    std::memcpy(row.data(), section.GetRow(y), row.size_bytes());
  }
  return image;
}

/// The bitmaps that hold all of a list's images, read once.
struct TListPixels {
  TArgbImage Colors;
  TArgbImage Mask;
  /// Whether the images' fourth bytes are alpha.
  bool Is32 = false;
};

TListPixels PixelsOfList(const IMAGEINFO& info) {
  BITMAP described{};
  const bool is32 =
      GetObjectW(info.hbmImage, sizeof described, &described) != 0 && described.bmBitsPixel == 32;
  return {RawPixelsOf(info.hbmImage), info.hbmMask ? RawPixelsOf(info.hbmMask) : TArgbImage(),
          is32};
}

/// One image of the list, as the system draws it: with its alpha if it has any, as the system
/// decides for each image of a 32-bit list, and else opaque where the mask is black.
TArgbImage ImageOf(const TListPixels& pixels, const TRect& area) {
  TArgbImage image = pixels.Colors.Cropped(area);
  const bool alpha = pixels.Is32 && std::ranges::any_of(image.GetPixels(), [](std::uint32_t pixel) {
                       return pixel >> 24 != 0;
                     });
  if (alpha) {
    for (std::uint32_t& pixel : image.GetPixels()) pixel = pixel >> 24 == 0 ? 0 : pixel;
    return image;
  }
  for (std::uint32_t& pixel : image.GetPixels()) pixel |= ArgbAlphaMask;
  if (pixels.Mask.IsEmpty()) return image;
  const TArgbImage mask = pixels.Mask.Cropped(area);
  std::ranges::transform(image.GetPixels(), mask.GetPixels(), image.GetPixels().begin(),
                         [](std::uint32_t pixel, std::uint32_t masking) {
                           return (masking & 0xFFFFFF) != 0 ? 0 : pixel;
                         });
  return image;
}

IMAGEINFO InfoOf(HIMAGELIST list, int index) {
  IMAGEINFO info{};
  if (!ImageList_GetImageInfo(list, index, &info)) {
    throw EInvalidGraphic(L"Invalid image list: an image is missing");
  }
  return info;
}

[[noreturn]] void ReadOtherwise() {
  throw EInvalidGraphic(L"Invalid image list: the system read another one");
}

/// The images of a list that the system has read, all of whose bitmaps are read once.
std::vector<TArgbImage> ImagesOfList(HIMAGELIST list, int count) {
  std::vector<TArgbImage> images;
  if (count == 0) return images;
  const IMAGEINFO first = InfoOf(list, 0);
  const TListPixels pixels = PixelsOfList(first);
  for (int index = 0; index < count; ++index) {
    const IMAGEINFO info = InfoOf(list, index);
    if (info.hbmImage != first.hbmImage || info.hbmMask != first.hbmMask) ReadOtherwise();
    images.push_back(ImageOf(pixels, FromSystem(info.rcImage)));
  }
  return images;
}

}  // namespace

bool IsSystemListStream(std::span<const std::uint8_t> data) {
  return data.size() >= 2 && data[0] == 'I' && data[1] == 'L';
}

std::vector<TArgbImage> ReadSystemListStream(std::span<const std::uint8_t> data, TSize& size) {
  const TSystemListLayout layout = InspectSystemListStream(data);
  TComPtr<IStream> stream;
  OpenMemoryStream(stream, data);
  const TImageListHandle list(ImageList_Read(stream.Get()));
  if (!list) throw EInvalidGraphic(L"Invalid image list: the system cannot read it");
  TSize read;
  ImageList_GetIconSize(list.Get(), &read.Width, &read.Height);
  if (ImageList_GetImageCount(list.Get()) != layout.Count ||
      read != TSize{layout.Width, layout.Height}) {
    ReadOtherwise();
  }
  std::vector<TArgbImage> images = ImagesOfList(list.Get(), layout.Count);
  size = read;
  return images;
}

TBytes WriteSystemListStream(HIMAGELIST list) {
  TComPtr<IStream> stream;
  OpenMemoryStream(stream);
  if (!ImageList_Write(list, stream.Get())) {
    throw EWriteError(L"The system cannot write the image list");
  }
  return ContentsOf(*stream.Get());
}

}  // namespace lumora::host
