/*
 * Opens at most one modeless designer window for an animation list, finding an existing one by
 * searching the screen's forms instead of keeping a register. The component editor's verb and Edit
 * both end in ShowAniListDesignerForm.
 */
#include "design/lu_anilistdesigner.h"

#include "host/ui/application.h"
#include "host/ui/screen.h"

namespace lumora {
namespace {

TluAniListDesignerForm* FindWindowOf(const TluAnimationList& list) {
  for (TCustomForm* const form : Screen().GetForms()) {
    auto* const window = dynamic_cast<TluAniListDesignerForm*>(form);
    if (window && window->GetAnimationList() == &list) return window;
  }
  return nullptr;
}

void FreeWindows() {
  // Works on a copy, because freeing a form changes the screen's own list.
  for (TCustomForm* const form : Snapshot(Screen().GetForms())) {
    if (dynamic_cast<TluAniListDesignerForm*>(form)) form->Free();
  }
}

}  // namespace

constinit TUnit units::lu_anilistdesigner(nullptr, FreeWindows);

void ShowAniListDesignerForm(TluAnimationList& list, IDesigner* designer) {
  if (const TWeak open(FindWindowOf(list)); open) {
    open->Show();
    // Show may run handlers that close the window, hence the second test.
    if (open && open->GetWindowState() == wsMinimized) open->SetWindowState(wsNormal);
    return;
  }
  TOwned window(Create<TluAniListDesignerForm>(&Application()));
  window->Attach(list, designer);
  window->Show();
  // Until here an exception from Attach or Show frees the window; from now on it lives by itself.
  window.Release();
}

void TluAnimationListEditor::Edit() {
  if (auto* const list = dynamic_cast<TluAnimationList*>(GetComponent())) {
    ShowAniListDesignerForm(*list, GetDesigner());
  }
}

void TluAnimationListEditor::ExecuteVerb(int index) {
  if (index == 0) Edit();
}

std::wstring TluAnimationListEditor::GetVerb(int index) const {
  return index == 0 ? L"Edit..." : std::wstring();
}

}  // namespace lumora
