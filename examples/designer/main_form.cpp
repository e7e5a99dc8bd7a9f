/*
 * Joins the palette, the component list, the verb buttons and the property list to one designer
 * object. A click on the palette or the list changes the designer, whose OnChange merely switches
 * on a timer. Refresh then rebuilds the lists from the designer's state, so handlers need not
 * update the lists themselves. FEntries is shared between ShowComponents, which fills it, and
 * ComponentsClick, which looks up the clicked row in it.
 */
#include "examples/designer/main_form.h"

#include <algorithm>

#include "host/core/module.h"
#include "host/core/text.h"
#include "host/design/design_registry.h"
#include "host/graphics/bitmap.h"
#include "host/ui/standard/image.h"

namespace designer {
namespace {

constexpr int IconSize = 24;
constexpr int RowHeight = 30;

// The parent is passed to the constructor as well as to SetParent. The reference returned is good
// until the control is freed.
template <class T>
T& AddControl(TWinControl& parent, const TRect& bounds, const TNotifyEvent& onClick) {
  T& control = *Create<T>(&parent);
  control.SetParent(&parent);
  control.SetBoundsRect(bounds);
  control.OnClick = onClick;
  return control;
}

// Gives an empty list for an editor without paValueList, and keeps the editor's own order unless
// it asks for sorting.
std::vector<std::wstring> ValuesOf(const TPropertyEditor& editor) {
  std::vector<std::wstring> values;
  if (editor.GetAttributes().Contains(paValueList)) {
    editor.GetValues([&](const std::wstring& value) { values.push_back(value); });
  }
  if (editor.GetAttributes().Contains(paSortList)) {
    std::ranges::sort(values, [](const auto& a, const auto& b) { return CompareText(a, b) < 0; });
  }
  return values;
}

}  // namespace

const TClassInfo& TMainForm::Class() {
  using Self = TMainForm;
  // Built on the first call; later calls return the same object.
  static const auto info = DescribeClass<Self, TForm>(
      L"TMainForm", {
                        Field(L"Palette", &Self::FPalette),
                        Field(L"FormTitle", &Self::FFormTitle),
                        Field(L"Stage", &Self::FStage),
                        Field(L"ComponentList", &Self::FComponentList),
                        Field(L"Verbs", &Self::FVerbs),
                        Field(L"Properties", &Self::FProperties),
                        Field(L"Value", &Self::FValue),
                        Field(L"SetButton", &Self::FSetButton),
                        Field(L"Ellipsis", &Self::FEllipsis),
                        Field(L"RefreshTimer", &Self::FRefreshTimer),
                        Method(L"FormCreate", &Self::FormCreate),
                        Method(L"RequestRefresh", &Self::RequestRefresh),
                        Method(L"Refresh", &Self::Refresh),
                        Method(L"ComponentsClick", &Self::ComponentsClick),
                        Method(L"ComponentsDblClick", &Self::ComponentsDblClick),
                        Method(L"PropertySelect", &Self::PropertySelect),
                        Method(L"SetClick", &Self::SetClick),
                        Method(L"EllipsisClick", &Self::EllipsisClick),
                    });
  return info;
}

void TMainForm::FormCreate(TObject* /*sender*/) {
  int row = 0;
  for (const TPaletteEntry& entry : GetPalette()) {
    // The row advances only for entries with a page, so those without one leave no gap: the tops
    // run 6, 36, 66.
    if (!entry.Page.empty()) AddToPalette(*entry.Class, 6 + RowHeight * row++);
  }
  // Set before Open, which already fires OnChange when it selects the first component.
  FDesigner.OnChange = [this](TObject* sender) { RequestRefresh(sender); };
  FDesigner.Open(*FStage);
}

void TMainForm::AddToPalette(const TClassInfo& type, int top) {
  // The class info is captured by reference, so it must outlive the controls that hold this
  // handler. It is the object that the palette entry points to, not the loop's variable.
  const TNotifyEvent add = [this, &type](TObject*) { FDesigner.Add(type); };
  const std::wstring name(type.GetName());
  const HMODULE module = ModuleOf(&type);
  int left = 8;
  // The bitmap has the class's own name and is sought in the module that ModuleOf gives. A class
  // without one gets just a label, which then starts at 8 instead of 40.
  if (FindResourceW(module, name.c_str(), RT_BITMAP)) {
    TBitmap bitmap;
    bitmap.LoadFromResourceName(module, name);
    auto& icon = AddControl<TImage>(*FPalette, {left, top, left + IconSize, top + IconSize}, add);
    icon.GetPicture().Assign(bitmap);
    icon.SetTransparent(true);
    icon.SetCursor(crHandPoint);
    left += IconSize + 8;
  }
  // The label starts with no width. SetSize then gives it what is left of the panel, after
  // auto-sizing is off so that the caption does not set the size.
  auto& label = AddControl<TLabel>(*FPalette, {left, top + 4, left, top + IconSize}, add);
  label.SetAutoSize(false);
  label.SetSize(FPalette->GetWidth() - left, IconSize - 4);
  label.SetCaption(name);
  label.SetCursor(crHandPoint);
}

// The lists are read anew only when whoever is changing the form has finished.
void TMainForm::RequestRefresh(TObject* /*sender*/) {
  // Further requests before the timer fires change nothing, so a burst of changes ends in one
  // refresh.
  if (FRefreshTimer) FRefreshTimer->SetEnabled(true);
}

void TMainForm::Refresh(TObject* /*sender*/) {
  // Switched off first, so that a request made during the refresh switches it on again and is not
  // lost.
  FRefreshTimer->SetEnabled(false);
  FFormTitle->SetCaption(FDesigner.IsModified() ? L"Sample form (modified)" : L"Sample form");
  ShowComponents();
  ShowVerbs();
  FProperties->Inspect(FDesigner, FDesigner.GetSelection());
}

void TMainForm::ShowComponents() {
  FEntries = FDesigner.GetEntries();
  std::vector<std::wstring> titles;
  int selected = -1;
  for (const auto& [title, object] : FEntries) {
    // The title is not yet in the list, so the size is the row it will get. With no match,
    // selected stays -1 and no row is marked.
    if (object.Get() == FDesigner.GetSelection()) selected = static_cast<int>(titles.size());
    titles.push_back(title);
  }
  // Filling the list scrolls it, which must not happen between the halves of a double click.
  TStrings& rows = FComponentList->GetItems();
  if (rows.GetStrings() != titles) rows.SetStrings(titles);
  FComponentList->SetItemIndex(selected);
}

void TMainForm::ShowVerbs() {
  // Freeing a button takes it out of the panel's controls, so the loop walks a copy.
  for (TControl* const button : Snapshot(FVerbs->GetControls())) button->Free();
  const auto editor = CreateEditor();
  for (int i = 0; editor && i < editor->GetVerbCount(); ++i) {
    const TRect bounds{0, RowHeight * i, FVerbs->GetWidth(), RowHeight * i + 26};
    // The editor above is gone when this function returns, so a click makes a new one for the
    // selection of that moment and passes it the verb's index.
    const TNotifyEvent execute = [this, i](TObject*) {
      if (const auto current = CreateEditor()) current->ExecuteVerb(i);
    };
    AddControl<TButton>(*FVerbs, bounds, execute).SetCaption(editor->GetVerb(i));
  }
}

std::unique_ptr<TComponentEditor> TMainForm::CreateEditor() {
  auto* const component = dynamic_cast<TComponent*>(FDesigner.GetSelection());
  return component ? CreateComponentEditor(&FDesigner, *component) : nullptr;
}

void TMainForm::ComponentsClick(TObject* /*sender*/) {
  const int row = FComponentList->GetItemIndex();
  // The row is an index into FEntries, which has the same order. The entry holds its object
  // weakly, so one freed in the meantime arrives as null and leaves nothing selected.
  if (row >= 0) FDesigner.SelectComponent(FEntries[row].Object);
}

void TMainForm::ComponentsDblClick(TObject* /*sender*/) {
  if (const auto editor = CreateEditor()) editor->Edit();
}

void TMainForm::PropertySelect(TObject* /*sender*/) {
  const auto editor = FProperties->GetEditor();
  // No editor counts as read-only, which disables the value box and both buttons. A read-only
  // property that has a dialog still gets its ellipsis button.
  const auto attributes = editor ? editor->GetAttributes() : TPropertyAttributes{paReadOnly};
  FValue->GetItems().SetStrings(editor ? ValuesOf(*editor) : std::vector<std::wstring>());
  // The text follows the items, because refilling a combo box can clear its edit field.
  FValue->SetText(editor ? editor->GetValue() : std::wstring());
  FValue->SetEnabled(!attributes.Contains(paReadOnly));
  FSetButton->SetEnabled(FValue->GetEnabled());
  FEllipsis->SetEnabled(attributes.Contains(paDialog));
}

void TMainForm::SetClick(TObject* /*sender*/) {
  if (const auto editor = FProperties->GetEditor()) editor->SetValue(FValue->GetText());
}

void TMainForm::EllipsisClick(TObject* sender) {
  if (const auto editor = FProperties->GetEditor()) editor->Edit();
  // Asked for whether or not the editor reported a change, so the values are read again after each
  // dialog.
  RequestRefresh(sender);
}

}  // namespace designer
