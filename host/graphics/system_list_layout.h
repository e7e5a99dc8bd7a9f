#pragma once

// The layout of the stream in which the system's ImageList_Write stores an image list: a header,
// the images as a bitmap file, and their mask as another if the list has one. ImageList_Read
// believes every number in it, so the host checks it in full first, here, in plain code that also
// builds natively.

#include <cstdint>
#include <span>

#include "host/core/api.h"

namespace lumora::host {

/// What a stream that passed InspectSystemListStream holds.
struct TSystemListLayout {
  int Count = 0;
  /// The size of each image.
  int Width = 0;
  int Height = 0;
  /// The bits per pixel of the images' bitmap.
  int Bits = 0;
  bool Masked = false;
};

/// Raises EInvalidGraphic unless `stream` is, to its last byte, one that the system could have
/// written: the header of its version, with a known colour depth, sides and counts within the
/// limits of an image list, and overlays among the images; then uncompressed bitmaps, the second
/// a black and white mask, each with its images four to a row in as many rows as the list has
/// room for, and with headers, colour tables and pixels of the lengths that those call for.
LU_HOST_API TSystemListLayout InspectSystemListStream(std::span<const std::uint8_t> stream);

}  // namespace lumora::host
