#pragma once

#include "controls/lu_imagelist.h"
#include "engine/lu_bitmap.h"
#include "host/ui/control.h"

namespace gallery {

/// Two landscapes that fill a bitmap of any size.
void PaintDunes(lumora::TluBitmap& image);
void PaintAurora(lumora::TluBitmap& image);

/// Adds a landscape to `list`, in the size of the control that is to show it.
void AddScenery(lumora::TluImageList& list, const lumora::TControl& view,
                void (*paint)(lumora::TluBitmap&));

}  // namespace gallery
