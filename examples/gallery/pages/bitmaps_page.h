#pragma once

#include "engine/lu_bitmap.h"
#include "examples/gallery/page.h"
#include "host/ui/standard/paint_box.h"

namespace gallery {

/// What TluBitmap and the drawing routines make of a picture.
class TBitmapsPage : public TPage {
  LU_CLASS
 private:
  void Loaded() override;
  void Tour(TTour& tour) override;

  void SamplesPaint(TObject* sender);

  TWeak<TPaintBox> FSamples;
  lumora::TluBitmap FLake;
};

}  // namespace gallery
