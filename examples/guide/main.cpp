// Plays the guide's examples one after another, on a form of their own.

#include "examples/guide/guide.h"
#include "packages/package.h"

int wmain() {
  using namespace guide;
  const TPackageScope package;
  RegisterBlinds();
  RegisterChartGrabber();

  const TOwned<TForm> form(Create<TForm>(nullptr));
  form->SetBounds(100, 100, 400, 300);
  auto* const animation = Create<TluAnimation>(form.Get());
  animation->SetEffect(L"Blinds");
  animation->SetTime(300);
  auto* const pictures = Create<TluImageList>(form.Get());
  auto* const panel = Create<TluPanel>(form.Get());
  panel->SetParent(form.Get());
  panel->SetAlign(alClient);
  form->Show();

  RecolorPanel(*panel, animation);
  GivePanelItsAnimations(*panel, *animation);
  GiveBackground(*panel, *pictures, *form);
  PlayBetweenImages(*form);
  AnimateForm(*form);
  ShowGreeting();
  return 0;
}
