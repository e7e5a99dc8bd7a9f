#pragma once

// Regions in the shape of an image, made of its horizontal runs of pixels.

#include <cstdint>
#include <memory>

#include "engine/api.h"
#include "engine/lu_bitmap/bitmap.h"
#include "host/core/ordinal_type.h"
#include "host/graphics/handles.h"
#include "host/graphics/picture.h"

namespace lumora {

/// Whether a region is made of the pixels without the mask colour, or of those with it.
LU_ENUM(TluMaskMode, mmExclude, mmInclude);

struct LU_API TRgnDataDeleter {
  void operator()(RGNDATA* data) const;
};
/// Owns a block as ExtCreateRegion takes it: the header, and its rectangles behind it.
using PRgnData = std::unique_ptr<RGNDATA, TRgnDataDeleter>;

/// The picture lies at its own size in the corner of a white frame of `width` by `height`. Null
/// when the picture is empty or no pixel is chosen.
LU_API TRegionHandle CreateRegionFromPicture(const TPicture& picture, int width, int height,
                                             TColor maskColor, TluMaskMode maskMode);

/// Makes the block for the pixels that are not luTransparent, and gives its size in bytes. The
/// rectangles are moved by (left, top), but not the header's bounds. An empty bitmap gives 0 and
/// leaves `data` alone.
LU_API std::uint32_t CreateRegionDataFromBitmap(const TluBitmap& bitmap, PRgnData& data, int left,
                                                int top);
/// The same for the pixels whose alpha is not 0.
LU_API std::uint32_t CreateRegionDataFromBitmap2(const TluBitmap& bitmap, PRgnData& data, int left,
                                                 int top);

/// The pixels that are not luTransparent, moved by (left, top). Null for an empty bitmap.
LU_API TRegionHandle CreateRegionFromBitmap(const TluBitmap& bitmap, int left, int top);
/// The same for the pixels whose alpha is not 0.
LU_API TRegionHandle CreateRegionFromBitmap2(const TluBitmap& bitmap, int left, int top);

}  // namespace lumora
