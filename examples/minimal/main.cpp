/*
 * Shows a form with a notebook of two pages, plays one transition between them and reports through
 * the exit code whether OnFinish was called. The form owns the animation and the notebook, so both
 * go with it.
 */
#include <controls/lu_controls.h>
#include <host/ui/application.h>
#include <host/ui/form.h>
#include <packages/package.h>

using namespace lumora;
using namespace lumora::host;

int main() {
  const TPackageScope package;  // First: a component or bitmap made before it raises.
  const TOwned<TForm> form(Create<TForm>(nullptr));

  auto* const animation = Create<TluAnimation>(form.Get());
  animation->SetEffect(L"DiamondSmoothIn");
  animation->SetTime(2000);
  bool played = false;
  animation->OnFinish = [&](TObject* /*sender*/) { played = true; };

  auto* const book = Create<TluNoteBook>(form.Get());
  book->SetParent(form.Get());
  book->SetAlign(alClient);
  book->GetPages().Add(L"Second");
  // Only one page was added, since a new notebook already has page 0.
  book->GetPage(0).SetColor(clNavy);
  book->GetPage(1).SetColor(clTeal);
  book->SetAnimation(animation);

  form->Show();
  book->SetPageIndex(0);  // Returns when the transition has ended.
  return played ? EXIT_SUCCESS : EXIT_FAILURE;
}
