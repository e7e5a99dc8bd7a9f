#pragma once

// From bitmaps and drawings to plain pixels, and back.

#include <functional>
#include <memory>

#include "host/graphics/argb_image.h"
#include "host/graphics/bitmap.h"

namespace lumora::host {

/// A 32-bit bitmap with exactly these pixels.
LU_HOST_API std::unique_ptr<TBitmap> BitmapOf(const TArgbImage& image);

/// The colours of a bitmap of any format, all opaque.
LU_HOST_API TArgbImage OpaquePixelsOf(const TBitmap& bitmap);
/// As OpaquePixelsOf, but a 32-bit bitmap whose alpha is not all zero keeps it.
LU_HOST_API TArgbImage PixelsOf(const TBitmap& bitmap);

/// The premultiplied pixels of whatever `draw` puts on a canvas of that size, be it opaque, masked
/// or blended. It is called twice.
LU_HOST_API TArgbImage CaptureDrawing(TSize size, const std::function<void(TCanvas&)>& draw);

}  // namespace lumora::host
