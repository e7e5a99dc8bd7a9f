/*
 * Holds the links between a page and the buttons, labels, image lists and animation of its form.
 * The links are filled by name through Class() while the form is read, so they can be used from
 * Loaded onwards but not in a constructor.
 */
#pragma once

#include "controls/lu_controls.h"
#include "controls/lu_pngimagelist.h"
#include "engine/lu_ani.h"
#include "examples/gallery/page.h"
#include "examples/gallery/sample_caption.h"
#include "host/ui/standard/paint_box.h"

namespace gallery {

/// Shows the buttons and the labels, some of them over a picture.
class TButtonsPage : public TPage {
  LU_CLASS
 private:
  void Loaded() override;
  void Tour(TTour& tour) override;

  // The form attaches this handler and the next two through the names registered in Class().
  void PlayClick(TObject* sender);
  void GreetClick(TObject* sender);
  void BackdropPaint(TObject* sender);
  void TourHovering(TTour& tour);
  void TourClicking(TTour& tour);

  TWeak<TPaintBox> FBackdrop;
  TWeak<lumora::TluXLabel> FHeadline;
  TWeak<TSampleCaption> FHeadlineCaption;
  TWeak<lumora::TluXButton> FPlay;
  TWeak<lumora::TluButtonLabel> FWish;
  TWeak<lumora::TluPngXButton> FGreet;
  TWeak<lumora::TluReflectLabel> FGreeting;
  TWeak<lumora::TluButtonLabel> FLink;
  TWeak<lumora::TluButtonLabel> FSouvenirs;
  TWeak<lumora::TluPngImageList> FIcons;
  TWeak<lumora::TluPngImageStorage> FFaces;
  TWeak<lumora::TluAnimationList> FAnimations;
  // The tour lengthens this one to photograph a greeting that is half changed.
  TWeak<lumora::TluAnimation> FTextChange;
};

}  // namespace gallery
