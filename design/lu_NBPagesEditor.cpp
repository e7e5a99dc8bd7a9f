#include "design/lu_NBPagesEditor.h"

#include "host/core/scope_guard.h"
#include "host/ui/application.h"

namespace lumora {

TWeak<TluNBPagesForm> luNBPagesForm;

constinit TUnit units::lu_NBPagesEditor(nullptr, [] {
  if (luNBPagesForm) luNBPagesForm->Free();
});

void Execute(TluNoteBook& notebook) {
  // A reference to the freed dialog would keep what tells that it is gone.
  const TScopeGuard forget([] { luNBPagesForm = nullptr; });
  const TOwned form(Create<TluNBPagesForm>(&Application()));
  luNBPagesForm = form.Get();
  form->SetNoteBook(notebook);
  form->ShowModal();
}

}  // namespace lumora
