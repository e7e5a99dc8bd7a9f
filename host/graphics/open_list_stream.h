#pragma once

// The streams in which the open-source counterpart of the class library stores an image list's
// images. They hold no structure of the system's, so this builds natively too.

#include <cstdint>
#include <span>
#include <vector>

#include "host/core/api.h"

namespace lumora::host {

/// Images of one size: each one's rows from the top, a pixel 0xAARRGGBB to each 32-bit word,
/// alpha not premultiplied.
struct TStreamedImages {
  int Count = 0;
  int Width = 0;
  int Height = 0;
  std::vector<std::uint32_t> Pixels;
};

/// Whether `data` starts as one of those streams.
LU_HOST_API bool IsOpenListStream(std::span<const std::uint8_t> data);

/// Decodes "Li" (count, width and height as 4-byte little-endian numbers, then the pixels) or "Lz"
/// (the same header, the length of the compressed pixels and 4 bytes more, then the pixels
/// compressed by zlib). Raises EInvalidGraphic unless `data` are one such stream, whole, within
/// the limits of an image list (list_limits.h). Then Pixels holds Count x Width x Height pixels.
LU_HOST_API TStreamedImages ReadOpenListStream(std::span<const std::uint8_t> data);

}  // namespace lumora::host
