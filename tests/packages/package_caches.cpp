/*
 * Uses the package once in the ways that fill its caches, with a form that is gone again on
 * return, and can restart the package before doing so.
 */
#include "tests/packages/package_caches.h"

#include "controls/lu_controls.h"
#include "engine/lu_ani.h"
#include "engine/lu_effect.h"
#include "host/ui/form.h"
#include "packages/package.h"
#include "tests/support/pump.h"

namespace lumora::test {

using namespace host;

void FillPackageCaches() {
  for (int index = 0; index < ProcList->GetCount(); ++index) {
    const TWeak<TluProcItem> effect(ProcList->Get(index));
  }
  const TOwned<TForm> form = CreateOwned<TForm>();
  form->SetBounds(100, 100, 300, 200);
  auto* const panel = Create<TluPanel>(form.Get());
  panel->SetBounds(10, 10, 100, 100);
  panel->SetParent(form.Get());
  auto* const animation = Create<TluAnimation>(form.Get());
  form->Show();
  Pump();
  animation->FreezeControl(panel, panel->GetClientRect());
  animation->Restore();
}

void RestartPackage() {
  // Stops the package only if a single Initialize is outstanding, as starts are counted.
  Finalize();
  Initialize();
  FillPackageCaches();
}

}  // namespace lumora::test
