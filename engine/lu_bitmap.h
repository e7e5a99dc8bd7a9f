#pragma once

// The package's 32-bit image, its colours, and the routines that move its pixels.

#include "engine/lu_bitmap/bitmap.h"
#include "engine/lu_bitmap/bitmap_link.h"
#include "engine/lu_bitmap/bitmap_list.h"
#include "engine/lu_bitmap/blits.h"
#include "engine/lu_bitmap/blur.h"
#include "engine/lu_bitmap/color_model.h"
#include "engine/lu_bitmap/colors.h"
#include "engine/lu_bitmap/kernels.h"
#include "engine/unit.h"

namespace lumora::units {
LU_API extern TUnit lu_bitmap;
}
