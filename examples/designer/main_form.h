#pragma once

#include <memory>
#include <vector>

#include "examples/designer/form_designer.h"
#include "examples/designer/property_list.h"
#include "examples/tour/tour.h"
#include "host/design/component_editor.h"
#include "host/ui/standard/button.h"
#include "host/ui/standard/combo_box.h"
#include "host/ui/standard/label.h"
#include "host/ui/standard/list_box.h"
#include "host/ui/standard/panel.h"

namespace designer {

/// The palette, the sample form, its components, and the selected one's verbs and properties.
class TMainForm : public TForm {
  LU_CLASS
 public:
  /// Opens each of the package's dialogs, runs a verb and adds and edits a component.
  void Tour(examples::TTour& tour);

 private:
  void AddToPalette(const TClassInfo& type, int top);
  void ShowComponents();
  void ShowVerbs();
  /// The editor of the selection; null unless that is a component.
  std::unique_ptr<TComponentEditor> CreateEditor();

  void FormCreate(TObject* sender);
  void RequestRefresh(TObject* sender);
  void Refresh(TObject* sender);
  void ComponentsClick(TObject* sender);
  void ComponentsDblClick(TObject* sender);
  void PropertySelect(TObject* sender);
  void SetClick(TObject* sender);
  void EllipsisClick(TObject* sender);

  // Steps of the tour.
  void AwaitRefresh();
  void PickComponent(std::wstring_view title);
  void PickProperty(std::wstring_view name);
  void OpenProperty(std::wstring_view name);

  TFormDesigner FDesigner;
  std::vector<TFormDesigner::TEntry> FEntries;  // One for each row of FComponentList.

  TWeak<TPanel> FPalette;
  TWeak<TLabel> FFormTitle;
  TWeak<TPanel> FStage;  // Disabled, which keeps the mouse and the keys from the designed controls.
  TWeak<TListBox> FComponentList;
  TWeak<TPanel> FVerbs;
  TWeak<TPropertyList> FProperties;
  TWeak<TComboBox> FValue;
  TWeak<TButton> FSetButton;
  TWeak<TButton> FEllipsis;
  TWeak<TTimer> FRefreshTimer;
};

}  // namespace designer
