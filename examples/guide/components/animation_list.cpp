// The guide's animations, and the list that holds them.

#include "engine/lu_ani/animation_list.h"
#include "host/ui/form.h"

using namespace lumora;
using namespace lumora::host;

TluAnimation* AddAnimations(TForm& form) {
  // The form owns the animations and frees them; the list keeps them in order for form files.
  auto* const list = Create<TluAnimationList>(&form);
  auto* const turn = Create<TluAnimation>(&form);
  list->Insert(*turn);
  turn->SetEffect(L"CircleSmoothOut");  // Or "[ FADE ] - CircleSmoothOut".
  turn->SetTime(600);                   // Milliseconds, held between 50 and 9,000.
  turn->SetTileCount(2);                // Two by two tiles, each playing the whole effect.
  turn->SetRotation(vrRotate90);
  turn->OnFinish = [&form](TObject* /*sender*/) { form.SetCaption(L"Played"); };
  return turn;
}
