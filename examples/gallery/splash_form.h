#pragma once

#include "controls/lu_controls.h"
#include "controls/lu_pngimagelist.h"
#include "examples/gallery/tour.h"

namespace gallery {

/// Greets the user for a moment, or until it is clicked.
class TSplashForm : public TForm {
  LU_CLASS
 public:
  /// Keeps the splash from leaving by itself.
  void WaitForClick();
  /// Checks that the shadow is blended over what lies behind it, and dismisses the splash.
  void Tour(TTour& tour);

 private:
  void FormCreate(TObject* sender);
  void Dismiss(TObject* sender);
  bool IsBlendedOver(TColor backdrop);

  TWeak<lumora::TluPngImageStorage> FPictures;
  TWeak<lumora::TluLayeredSplashForm> FSplash;
  TWeak<TTimer> FTimer;
};

}  // namespace gallery
