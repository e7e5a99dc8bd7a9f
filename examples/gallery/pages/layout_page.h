#pragma once

#include "examples/gallery/page.h"
#include "host/ui/standard/image.h"
#include "host/ui/standard/speed_button.h"

namespace gallery {

/// The ways in which an image shows its picture, and controls that follow their parent's size.
class TLayoutPage : public TPage {
  LU_CLASS
 private:
  void Loaded() override;
  void Tour(TTour& tour) override;

  void ResizeClick(TObject* sender);

  TWeak<TImage> FCentered;
  TWeak<TImage> FStretched;
  TWeak<TImage> FFitted;
  TWeak<TImage> FOrb;
  TWeak<TSpeedButton> FResize;
  TWeak<TPanel> FAligned;
  TWeak<TPanel> FAnchored;
  TWeak<TPanel> FCorner;
  bool FShrunk = false;
};

}  // namespace gallery
