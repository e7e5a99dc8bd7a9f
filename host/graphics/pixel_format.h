#pragma once

#include <vector>

#include "host/graphics/color.h"

namespace lumora::host {

/// pfDevice is laid out as pf32bit is, but its fourth byte means nothing. No bitmap has pfCustom,
/// which stands for a layout that is none of the others.
LU_ENUM(TPixelFormat, pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit,
        pfCustom);

/// The colours that the pixels of a bitmap of 8 bits or less stand for.
using TPalette = std::vector<TColor>;

/// The bits that a pixel takes up; 0 for pfCustom.
LU_HOST_API int BitsPerPixel(TPixelFormat format);
/// The system's 16 colours, in the order of a 4-bit bitmap.
LU_HOST_API TPalette SystemPalette16();
/// The palette that a bitmap of that format starts with; empty above 8 bits.
LU_HOST_API TPalette DefaultPalette(TPixelFormat format);

}  // namespace lumora::host
