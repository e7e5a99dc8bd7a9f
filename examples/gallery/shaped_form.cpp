#include "examples/gallery/shaped_form.h"

#include "examples/gallery/page.h"
#include "host/core/class_info.h"

namespace gallery {

const TClassInfo& TShapedForm::Class() {
  using Self = TShapedForm;
  static const auto info =
      DescribeClass<Self, TForm>(L"TShapedForm", {
                                                     Field(L"Face", &Self::FFace),
                                                     Field(L"CloseButton", &Self::CloseButton),
                                                     Field(L"Animations", &Self::FAnimations),
                                                     Field(L"Animator", &Self::FAnimator),
                                                     Method(L"FormCreate", &Self::FormCreate),
                                                     Method(L"CloseClick", &Self::CloseClick),
                                                 });
  return info;
}

void TShapedForm::FormCreate(TObject* /*sender*/) {
  LoadArt(FFace->GetPicture(), L"Badge");
  FAnimator->SetMask(FFace->GetPicture());
}

void TShapedForm::CloseClick(TObject* /*sender*/) { Close(); }

}  // namespace gallery
