#include "engine/lu_bitmap/kernels.h"

#include "engine/lu_utils/processor.h"
#include "engine/pixels/kernels.h"

namespace lumora {

TluAlphaBlendPixel PixelAlphaBlendFunc = nullptr;
TluAlphaBlendLine LineAlphaBlendFunc = nullptr;
TluTransparentLine LineTransparentFunc = nullptr;
TluMoveLongword MoveLongwordFunc = nullptr;
TluFillLongword FillLongwordFunc = nullptr;
TluFillLongwordRect FillLongwordRectFunc = nullptr;
TluFillAlpha FillAlphaFunc = nullptr;
TluFillAlphaRect FillAlphaRectFunc = nullptr;
TluClearAlpha ClearAlphaFunc = nullptr;

void SetupLowLevel() {
  const bool mmx = HasMMX();  // MMX_ACTIVE is not set yet: lu_utils starts after this unit.
  PixelAlphaBlendFunc = mmx ? pixels::MmxPixelAlphaBlend : pixels::PlainPixelAlphaBlend;
  LineAlphaBlendFunc = mmx ? pixels::MmxLineAlphaBlend : pixels::PlainLineAlphaBlend;
  LineTransparentFunc = pixels::LineTransparent;
  MoveLongwordFunc = pixels::MoveLongword;
  FillLongwordFunc = pixels::FillLongword;
  FillLongwordRectFunc = pixels::FillLongwordRect;
  FillAlphaFunc = pixels::FillAlpha;
  FillAlphaRectFunc = pixels::FillAlphaRect;
  ClearAlphaFunc = pixels::ClearAlpha;
}

}  // namespace lumora
