/*
 * Converts between the stream format of the system's image lists and separate ARGB images. Reading
 * checks the layout, lets the system build a list from the bytes, and then cuts each image out of
 * the list's shared bitmaps. Transparency comes from the fourth bytes of the pixels if the list
 * uses them, and otherwise from the mask. Writing leaves the whole format to the system.
 */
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
  // Refers into copy or converted, so both have to outlive the loop.
  const TDibSection& section = is32 ? *copy : *converted;
  TArgbImage image(section.GetSize());
  for (int y = 0; y < image.GetSize().Height; ++y) {
    const auto row = image.GetRow(y);
    std::memcpy(row.data(), section.GetRow(y), row.size_bytes());
  }
  return image;
}

bool HasAlpha(HBITMAP bitmap, const TArgbImage& pixels) {
  // Asks the bitmap itself for its depth, because pixels have 32 bits here even if the source had
  // fewer. A 32-bit bitmap whose fourth bytes are all zero counts as having no alpha.
  BITMAP described{};
  return GetObjectW(bitmap, sizeof described, &described) != 0 && described.bmBitsPixel == 32 &&
         std::ranges::any_of(pixels.GetPixels(), [](std::uint32_t pixel) { return pixel >> 24; });
}

/// One image of the list: with its alpha when the list has one, else opaque where the mask is
/// black.
TArgbImage ImageOf(HIMAGELIST list, int index) {
  IMAGEINFO info{};
  if (!ImageList_GetImageInfo(list, index, &info)) {
    throw EInvalidGraphic(L"Invalid image list: an image is missing");
  }
  const TRect area = FromSystem(info.rcImage);
  const TArgbImage colors = RawPixelsOf(info.hbmImage);
  TArgbImage image = colors.Cropped(area);
  // Decided on the whole shared bitmap, not on the cropped part, so an image with only zero alphas
  // comes out fully transparent if another one has alpha.
  const bool alpha = HasAlpha(info.hbmImage, colors);
  // When no mask is needed, the image itself fills in as a second range of equal length, and its
  // values go unused.
  const TArgbImage mask = info.hbmMask && !alpha ? RawPixelsOf(info.hbmMask).Cropped(area) : image;
  std::ranges::transform(image.GetPixels(), mask.GetPixels(), image.GetPixels().begin(),
                         [&](std::uint32_t pixel, std::uint32_t masking) {
                           // Clears the colour of invisible pixels: 0x00123456 becomes 0, while
                           // 0x80123456 stays.
                           if (alpha) return pixel >> 24 == 0 ? 0 : pixel;
                           if (info.hbmMask && (masking & 0xFFFFFF) != 0) return 0U;
                           return pixel | 0xFF000000;
                         });
  return image;
}

}  // namespace

// Looks only at the two leading letters; ReadSystemListStream does the full check.
bool IsSystemListStream(std::span<const std::uint8_t> data) {
  return data.size() >= 2 && data[0] == 'I' && data[1] == 'L';
}

std::vector<TArgbImage> ReadSystemListStream(std::span<const std::uint8_t> data, TSize& size) {
  // Has to precede ImageList_Read, which does not clean up after a stream it fails on.
  CheckSystemListLayout(data);
  TComPtr<IStream> stream;
  OpenMemoryStream(stream, data);
  const TImageListHandle list(ImageList_Read(stream.Get()));
  if (!list) throw EInvalidGraphic(L"Invalid image list: the system cannot read it");
  int width = 0;
  int height = 0;
  ImageList_GetIconSize(list.Get(), &width, &height);
  std::vector<TArgbImage> images;
  for (int index = 0; index < ImageList_GetImageCount(list.Get()); ++index) {
    images.push_back(ImageOf(list.Get(), index));
  }
  // Set last, so the caller's size is untouched if an image raises.
  size = {width, height};
  return images;
}

// The list is only read and stays the caller's to destroy.
TBytes WriteSystemListStream(HIMAGELIST list) {
  TComPtr<IStream> stream;
  OpenMemoryStream(stream);
  if (!ImageList_Write(list, stream.Get())) {
    throw EWriteError(L"The system cannot write the image list");
  }
  return ContentsOf(*stream.Get());
}

}  // namespace lumora::host
