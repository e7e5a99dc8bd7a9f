#pragma once

#include "engine/lu_ani.h"
#include "engine/lu_form.h"
#include "examples/gallery/common.h"
#include "host/ui/standard/button.h"
#include "host/ui/standard/image.h"

namespace gallery {

/// A borderless form in the shape of a picture, which comes and goes with a transition.
class TShapedForm : public TForm {
  LU_CLASS
 public:
  TWeak<TButton> CloseButton;

 private:
  void FormCreate(TObject* sender);
  void CloseClick(TObject* sender);

  TWeak<TImage> FFace;
  TWeak<lumora::TluAnimationList> FAnimations;
  TWeak<lumora::TluAnimationForm> FAnimator;
};

}  // namespace gallery
