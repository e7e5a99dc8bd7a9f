/*
 * Holds the pointers that blending, copying and filling go through, and chooses their targets in
 * one place. They are null until SetupLowLevel has run, so that must come before the first call
 * through them.
 */
#include "engine/lu_bitmap/kernels.h"

#include "engine/lu_utils/processor.h"
#include "engine/pixels/kernel_set.h"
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
  const pixels::TKernelSet& fastest = pixels::FastestKernels();
  // Without MMX the two blending routines fall back to plain ones. The rest come from the fastest
  // set or, for the rectangles, from one fixed routine.
  PixelAlphaBlendFunc = mmx ? pixels::MmxPixelAlphaBlend : pixels::PlainPixelAlphaBlend;
  LineAlphaBlendFunc = mmx ? fastest.MmxLineAlphaBlend : pixels::PlainLineAlphaBlend;
  LineTransparentFunc = fastest.LineTransparent;
  MoveLongwordFunc = fastest.MoveLongword;
  FillLongwordFunc = fastest.FillLongword;
  FillLongwordRectFunc = pixels::FillLongwordRect;
  FillAlphaFunc = fastest.FillAlpha;
  FillAlphaRectFunc = pixels::FillAlphaRect;
  ClearAlphaFunc = fastest.ClearAlpha;
}

}  // namespace lumora
