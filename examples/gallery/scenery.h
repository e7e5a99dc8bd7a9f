#pragma once

#include "engine/lu_bitmap.h"

namespace gallery {

/// Two landscapes that fill a bitmap of any size.
void PaintDunes(lumora::TluBitmap& image);
void PaintAurora(lumora::TluBitmap& image);

}  // namespace gallery
