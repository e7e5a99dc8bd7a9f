#include "design/lu_reg/editors.h"

#include "controls/lu_controls/notebook.h"
#include "controls/lu_controls/page_viewer.h"
#include "controls/lu_pngimage.h"
#include "design/lu_NBPagesEditor.h"
#include "design/lu_PngImageEditor.h"
#include "engine/lu_anidesignerform.h"
#include "engine/package_module.h"
#include "engine/resource_strings.h"
#include "host/core/resources.h"

namespace lumora {
namespace {

constexpr TPropertyAttributes DialogOnly{paMultiSelect, paDialog, paReadOnly};
constexpr const wchar_t* NoValue = L"(none)";

enum TPageVerb { NewPage, DeletePage };

TluPngImage* PngOf(const TPropertyEditor& editor) {
  TPersistent* const item = editor.GetComponent(0);
  if (!item || editor.GetProperty().Kind != TPropertyKind::SubObject) return nullptr;
  return dynamic_cast<TluPngImage*>(std::get<TPersistent*>(editor.GetProperty().Get(*item)));
}

TluPageViewer* ViewerOf(TComponent* component) {
  if (const auto* const page = dynamic_cast<TluPageViewerPage*>(component))
    component = page->GetParent();
  return dynamic_cast<TluPageViewer*>(component);
}

/// Runs an edit, during which the editor may go, and then tells the designer.
void EditAndReport(IDesigner* designer, const auto& edit) {
  const TWeak told(designer);
  edit();
  if (told) told->Modified();
}

}  // namespace

void TluAnimationPropertyEditor::Edit() {
  auto* const animation = dynamic_cast<TluAnimation*>(GetComponent(0));
  if (animation && GetPropCount() == 1)
    EditAndReport(GetDesigner(), [&] { ShowDesignerForm(*animation); });
}

TPropertyAttributes TluAnimationPropertyEditor::GetAttributes() const { return DialogOnly; }

std::wstring TluAnimationPropertyEditor::GetValue() const {
  const auto* const animation = dynamic_cast<TluAnimation*>(GetComponent(0));
  return animation ? animation->GetEffect() : NoValue;
}

void TluPNGPropertyEditor::Edit() {
  TluPngImage* const png = PngOf(*this);
  if (png && GetPropCount() == 1) EditAndReport(GetDesigner(), [&] { ExecutePngEditor(*png); });
}

TPropertyAttributes TluPNGPropertyEditor::GetAttributes() const { return DialogOnly; }

std::wstring TluPNGPropertyEditor::GetValue() const {
  const TluPngImage* const png = PngOf(*this);
  return png && !png->IsEmpty() ? L"PNG image" : NoValue;
}

void TluSetPagesProperty::Edit() {
  if (auto* const notebook = dynamic_cast<TluNoteBook*>(GetComponent(0))) Execute(*notebook);
}

void TluPageViewerActivePageProperty::GetValues(const TGetStrProc& proc) const {
  TComponentProperty::GetValues([&](const std::wstring& name) {
    const auto* const page =
        dynamic_cast<TluPageViewerPage*>(GetDesigner()->GetRoot()->FindComponent(name));
    if (page && page->PageViewer == GetComponent(0)) proc(name);
  });
}

void TluPageViewerEditor::ExecuteVerb(int index) {
  EditAndReport(GetDesigner(), [index, viewer = ViewerOf(GetComponent())] {
    if (!viewer) return;
    if (index == NewPage) viewer->GetPages().Add();
    if (index == DeletePage && viewer->GetActivePage()) viewer->GetActivePage()->Free();
  });
}

std::wstring TluPageViewerEditor::GetVerb(int index) const {
  if (index != NewPage && index != DeletePage) return {};
  return LoadResString(PackageModule(), index == NewPage ? SNewPage : SDeletePage);
}

}  // namespace lumora
