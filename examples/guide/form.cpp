// The guide's animated form.

#include "examples/guide/guide.h"

namespace guide {

void AnimateForm(TForm& form) {
  auto* const entrance = Create<TluAnimation>(&form);
  entrance->SetEffect(L"CircleSmoothOut");
  entrance->SetTime(700);
  auto* const departure = Create<TluAnimation>(&form);
  departure->SetEffect(L"SmoothDiagonal");

  auto* const animator = Create<TluAnimationForm>(&form);
  animator->SetShowAnimation(entrance);
  animator->SetHideAnimation(departure);
  animator->Loaded();  // A form file does this; a component made in code is told here.

  form.Show();  // Comes in through CircleSmoothOut.
  form.Hide();  // Goes through SmoothDiagonal, or fades under desktop composition.
}

}  // namespace guide
