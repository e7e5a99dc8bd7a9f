/*
 * Reads named images and named rectangles from a byte source, field by field in stream order. Both
 * kinds of record start with ReadStringRecord, and every read moves the shared source on, so the
 * order of the calls is the format.
 */
#include "engine/pixels/records.h"

#include <cstdlib>

#include "engine/pixels/reflection.h"

namespace lumora::pixels {
namespace {

/// No data back a size that comes without pixels, so a dozen bytes could ask for gigabytes.
constexpr std::int64_t MaxBlankPixels = 1 << 22;

TDecodedImage ReadImage(TByteSource& source) {
  const std::int64_t width = source.ReadValue<std::int32_t>();
  const std::int64_t height = source.ReadValue<std::int32_t>();
  const std::int64_t count = std::abs(width * height);
  if (count == 0) return {};
  // The magnitude of INT32_MIN does not fit an int. For the width the second test covers it, as
  // any such count exceeds MaxBlankPixels.
  if (height == INT32_MIN || (width < 0 && count > MaxBlankPixels)) source.RaiseCutOff();

  TDecodedImage image{static_cast<int>(std::abs(width)), static_cast<int>(std::abs(height))};
  if (width < 0) return image;
  image.Pixels.resize(source.Require(count, sizeof(TluColor)));
  source.Read(image.Pixels.data(), image.Pixels.size() * sizeof(TluColor));
  if (height < 0) FlipVert({image.Pixels.data(), image.Width, image.Height});
  return image;
}

}  // namespace

std::u16string ReadStringRecord(TByteSource& source) {
  if (source.GetRemaining() == 0) return {};
  const auto count = source.ReadValue<std::int32_t>();
  if (count <= 0) return {};
  std::u16string text(source.Require(count), u'\0');
  // Reads size() bytes, not characters: a count of 4 fills two characters and leaves two zero.
  // Reading more would shift every later field.
  source.Read(text.data(), text.size());
  return text;
}

TBitmapRecord ReadBitmapRecord(TByteSource& source) {
  TBitmapRecord record;
  record.Name = ReadStringRecord(source);
  record.Image = ReadImage(source);
  return record;
}

TLinkRecord ReadLinkRecord(TByteSource& source) {
  static_assert(sizeof(host::TRect) == 16);
  TLinkRecord record;
  record.Name = ReadStringRecord(source);
  record.Rect = source.ReadValue<host::TRect>();
  return record;
}

}  // namespace lumora::pixels
