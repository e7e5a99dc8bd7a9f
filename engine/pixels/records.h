#pragma once

// Readers of the package's own stream records. All numbers are signed, 32-bit and little-endian.
// A record that is cut off, or claims more than the source holds, raises the source's exception.

#include <string>

#include "engine/pixels/byte_source.h"
#include "engine/pixels/decoded_image.h"
#include "host/core/geometry.h"

namespace lumora::pixels {

/// A count N, then the first N bytes of N characters of UTF-16; the rest of them read as zero.
/// The very end of the source reads as the empty string.
std::u16string ReadStringRecord(TByteSource& source);

/// A named image, as a bitmap record holds it.
struct TBitmapRecord {
  std::u16string Name;
  TDecodedImage Image;
};

/// A string, the width, the height and the pixels. A negative height stands for rows from the
/// bottom up, and a negative width for a size that no pixels follow.
TBitmapRecord ReadBitmapRecord(TByteSource& source);

/// A named rectangle, as a link record holds it.
struct TLinkRecord {
  std::u16string Name;
  host::TRect Rect;
};

/// A string, then left, top, right and bottom.
TLinkRecord ReadLinkRecord(TByteSource& source);

}  // namespace lumora::pixels
