// The guide's form that comes in through an effect, also with a border.

#include "engine/lu_ani/animation.h"
#include "engine/lu_form/animation_form.h"
#include "engine/lu_form/form_messages.h"
#include "host/ui/application.h"
#include "host/ui/form.h"

using namespace lumora;
using namespace lumora::host;

// Where the system composes the desktop, a form with a border fades unless it allows the effect.
class TEffectForm : public TForm {
 protected:
  void WndProc(TMessage& message) override {
    if (message.Msg != CM_CANSTARTFORMANIMATION) return TForm::WndProc(message);
    message.Result = LU_CANANIMATION;
  }
};

void ShowWithEffect() {
  const TOwned<TEffectForm> form(Create<TEffectForm>(nullptr));
  form->SetBounds(200, 200, 320, 200);
  auto* const entrance = Create<TluAnimation>(form.Get());
  entrance->SetEffect(L"DiamondSmoothOut");
  auto* const animator = Create<TluAnimationForm>(form.Get());
  animator->SetShowAnimation(entrance);
  animator->Loaded();  // A form file does this; a component made in code is told here.

  form->Show();  // Returns at once; the effect plays when messages are next handled.
  Application().ProcessMessages();
}
