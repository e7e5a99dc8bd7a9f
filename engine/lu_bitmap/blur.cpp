/*
 * Blurs a bitmap in place, through a view of its pixels.
 */
#include "engine/lu_bitmap/blur.h"

#include "engine/pixels/blur.h"

namespace lumora {

void Blur(TluBitmap& bitmap, int radius) { pixels::Blur(bitmap.GetView(), radius); }

}  // namespace lumora
