#include "design/lu_NBPagesEditor.h"

#include "host/ui/application.h"

namespace lumora {

TWeak<TluNBPagesForm> luNBPagesForm;

constinit TUnit units::lu_NBPagesEditor(nullptr, [] {
  if (luNBPagesForm) luNBPagesForm->Free();
});

void Execute(TluNoteBook& notebook) {
  const TOwned form(Create<TluNBPagesForm>(&Application()));
  luNBPagesForm = form.Get();
  form->SetNoteBook(notebook);
  form->ShowModal();
}

}  // namespace lumora
