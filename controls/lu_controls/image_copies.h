#pragma once

// Copies of glyphs in the package's own bitmap, their silhouettes, and the glow made from those.

#include "engine/lu_bitmap/bitmap.h"
#include "host/graphics/bitmap.h"
#include "host/graphics/image_list.h"
#include "host/graphics/png_image.h"

namespace lumora {

// The copies have the image's size and straight alpha. AlphaBlend is set only if some pixel is
// translucent, so whoever draws one that may have hard-edged holes sets it.

/// A PNG without an alpha channel is opaque but for its transparent colour.
LU_API void MakeCopyFromPng(TluBitmap& bitmap, const TPngImage& png);
/// An index outside the list gives a wholly transparent copy.
LU_API void MakeCopyFromImageList(TluBitmap& bitmap, TCustomImageList& imageList, int index);

// A silhouette is red, and lies `blurSize` from the top-left corner of `bitmap`, which the caller
// makes that much larger than the image on every side. What falls outside is left out.

/// The silhouette of the pixels that are not wholly transparent.
LU_API void MakeBlurBlank(TluBitmap& bitmap, const TPngImage& png, int blurSize);
/// The silhouette of the pixels that differ from the top-left one, thickened diagonally.
LU_API void MakeBlurBlank2(TluBitmap& bitmap, const TBitmap& source, int blurSize);
/// The first for a PNG list, the second for any other; nothing for an index outside the list.
LU_API void MakeBlurBlank3(TluBitmap& bitmap, TCustomImageList& imageList, int index, int blurSize);

/// Blurs a red silhouette, and makes of it a glow of `color` that is ready to be drawn: the red
/// becomes the alpha. A system colour must have been resolved.
LU_API void SilhouetteToGlow(TluBitmap& bitmap, int radius, TColor color);
/// The radius that a glow or shadow is drawn with: never negative, nor too large for a bitmap.
LU_API int UsableGlowRadius(int radius);

}  // namespace lumora
