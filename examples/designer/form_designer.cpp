/*
 * Keeps a form in design mode and tells its listener about changes to it. Open loads the form and
 * must come first, since adding, listing and naming components all go through FForm. Add ends in
 * Modified and SelectComponent, and both of these fire OnChange, so a listener hears twice of one
 * new component.
 */
#include "examples/designer/form_designer.h"

#include "host/core/class_info.h"
#include "host/core/collection.h"
#include "host/core/form_reader.h"

namespace designer {
namespace {

void AppendItems(TComponent& component, std::vector<TFormDesigner::TEntry>& entries) {
  for (const TProperty& property : component.ClassType().GetProperties()) {
    if (property.Kind != TPropertyKind::SubObject) continue;
    // A sub-object that is no collection casts to null here, and the loop below then adds nothing
    // for it.
    const auto* const items =
        dynamic_cast<TCollection*>(std::get<TPersistent*>(property.Get(component)));
    for (int i = 0; items && i < items->GetCount(); ++i) {
      // The first picture of a component named Pictures is listed as "Pictures.PngImages[0]",
      // indented by four spaces.
      const std::wstring path = component.GetName() + L'.' + std::wstring(property.Name);
      entries.push_back({L"    " + path + L'[' + std::to_wstring(i) + L']', &items->GetItem(i)});
    }
  }
}

}  // namespace

void TFormDesigner::Open(TWinControl& stage) {
  FForm = Create<TForm>(&stage);
  FForm->SetDesigning(true);
  FForm->SetDesigner(this);
  ReadComponentResource(*FForm, nullptr, L"SampleForm");
  FForm->SetParent(&stage);
  // Reset after the reading, so that a call of Modified during it leaves no mark.
  FModified = false;
  SelectComponent(FForm->GetComponents().front());
}

void TFormDesigner::Add(const TClassInfo& type) {
  TComponent* const component = CreateComponent(type, FForm);
  component->SetName(UniqueName(type.GetName()));
  if (auto* const control = dynamic_cast<TControl*>(component)) {
    // New controls cascade over the free strip at the foot of the form.
    const int step = FControlsAdded++ % 8;
    // The first control lands at (16, 208), the second at (56, 212), and the ninth at (16, 208)
    // again, because the step wraps at 8.
    control->SetParent(FForm);
    control->SetBounds(16 + 40 * step, 208 + 4 * step, control->GetWidth(), control->GetHeight());
  }
  Modified();
  SelectComponent(component);
}

std::vector<TFormDesigner::TEntry> TFormDesigner::GetEntries() const {
  std::vector<TEntry> entries;
  for (TComponent* const component : FForm->GetComponents()) {
    if (component->GetName().empty()) continue;
    entries.push_back(
        {component->GetName() + L": " + std::wstring(component->ClassName()), component});
    AppendItems(*component, entries);
  }
  return entries;
}

void TFormDesigner::Modified() {
  FModified = true;
  OnChange(this);
}

void TFormDesigner::SelectComponent(TPersistent* object) {
  FSelection = object;
  OnChange(this);
}

std::wstring TFormDesigner::UniqueName(std::wstring_view className) {
  // TluXLabel becomes luXLabel1, or luXLabel2 if the form already has a component of that name.
  if (className.starts_with(L'T')) className.remove_prefix(1);
  for (int number = 1;; ++number) {
    std::wstring name = std::wstring(className) + std::to_wstring(number);
    if (!FForm->FindComponent(name)) return name;
  }
}

}  // namespace designer
