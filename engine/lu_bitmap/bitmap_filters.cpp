// TluBitmap: the filters.

#include "engine/lu_bitmap/bitmap.h"
#include "engine/lu_bitmap/color_model.h"
#include "engine/pixels/reflection.h"

namespace lumora {
namespace {

// The functions passed in return opaque colours, so the pixel's own alpha is put back after the
// change. A pixel of alpha 0 is skipped and keeps its stored colour.
void Recolor(TluBitmap& bitmap, TluColor (*change)(TluColor, int), int amount) {
  for (TluColor& pixel : bitmap.GetPixels()) {
    if (AlphaOf(pixel) != 0) pixel = WithAlpha(change(pixel, amount), AlphaOf(pixel));
  }
}

}  // namespace

void TluBitmap::ChangeBitmapBrightness(int deltaBrightness) {
  if (deltaBrightness != 0) Recolor(*this, ChangeBrightness, deltaBrightness);
}

void TluBitmap::ChangeBitmapHue(int deltaHue) {
  if (deltaHue != 0) Recolor(*this, ChangeHue, deltaHue);
}

void TluBitmap::ChangeBitmapSat(int deltaSat) {
  if (deltaSat != 0) Recolor(*this, ChangeSat, deltaSat);
}

// Unlike the relative changes, this has no shortcut for 0, because 0 is itself a hue to set and
// not a request to leave the bitmap alone.
void TluBitmap::SetBitmapHue(int hue) { Recolor(*this, SetHue, hue); }

void TluBitmap::FlipVert() { pixels::FlipVert(GetView()); }

void TluBitmap::Reflection() { pixels::Reflect(GetView(), 3); }

void TluBitmap::Reflection2() { pixels::Reflect(GetView(), 4); }

void TluBitmap::Reflection3() { pixels::Reflect(GetView(), 2); }

}  // namespace lumora
