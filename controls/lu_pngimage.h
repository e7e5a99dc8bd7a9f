#pragma once

#include <cstdint>

#include "engine/unit.h"
#include "host/graphics/png_image.h"

namespace lumora {

/// The class of every PNG that the package holds.
class LU_API TluPngImage : public TPngImage {
  LU_CLASS
};

/// Gives `png` an alpha channel and fades it, so that an opaque pixel has about the alpha `amount`.
LU_API void MakeImageBlended(TPngImage& png, std::uint8_t amount);

/// Blends `png` into `rect`; unless `enabled`, a copy of it at half the opacity.
LU_API void DrawPNG(const TPngImage& png, TCanvas& canvas, const TRect& rect, bool enabled);

namespace units {
LU_API extern TUnit lu_pngimage;
}

}  // namespace lumora
