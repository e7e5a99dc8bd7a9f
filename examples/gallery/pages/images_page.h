#pragma once

#include "controls/lu_controls.h"
#include "controls/lu_image.h"
#include "controls/lu_imagelist.h"
#include "controls/lu_pngimagelist.h"
#include "engine/lu_ani.h"
#include "examples/gallery/page.h"
#include "examples/gallery/sample_caption.h"

namespace gallery {

/// Browses through the three kinds of image list with the controls that show them.
class TImagesPage : public TPage {
  LU_CLASS
 private:
  void Loaded() override;
  void Tour(TTour& tour) override;

  void PreviousClick(TObject* sender);
  void NextClick(TObject* sender);
  void Browse(int steps);

  TWeak<lumora::TluImage> FPhoto;
  TWeak<TSampleCaption> FPhotoCaption;
  TWeak<lumora::TluPngImageView> FEmblem;
  TWeak<TPanel> FStripCard;
  TWeak<lumora::TluPngXButton> FPrevious;
  TWeak<lumora::TluXLabel> FPosition;
  TWeak<lumora::TluPngXButton> FNext;
  TWeak<lumora::TluImageList> FPhotos;
  TWeak<lumora::TluPngImageList> FIcons;
  TWeak<lumora::TluPngImageList> FArrows;
  TWeak<lumora::TluPngImageStorage> FEmblems;
  TWeak<lumora::TluPngImageStorage> FFaces;
  TWeak<lumora::TluAnimationList> FAnimations;
  TWeak<lumora::TluAnimation> FIconChange;
  TWeak<lumora::TluAnimation> FPhotoChange;

  /// How far the user has browsed; every list goes round at its own length.
  int FSteps = 0;
};

}  // namespace gallery
