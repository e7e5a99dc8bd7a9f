#include "engine/lu_anidesignerform.h"

#include "host/ui/application.h"

namespace lumora {

TUnit units::lu_anidesignerform;

void ShowDesignerForm(TluAnimation& animation) {
  const TOwned form(Create<TluAnimationDesignerForm>(&Application()));
  form->SetAnimationItem(&animation);
  form->SetCaption(L"Animation editor");
  form->BuildAniList();
  form->UpdateControls();
  form->ShowModal();
}

void TluAnimation::ShowDesigner() { ShowDesignerForm(*this); }

}  // namespace lumora
