#pragma once

#include <string>
#include <vector>

#include "host/ui/form.h"

namespace designer {

using namespace lumora::host;

/// Holds the sample form in design mode, and what is selected on it.
class TFormDesigner : public IDesigner {
 public:
  /// Something that can be selected, and what to call it.
  struct TEntry {
    std::wstring Title;
    TWeak<TPersistent> Object;
  };

  /// Fires when the form or the selection changes, which may be in the middle of an editor's work.
  TNotifyEvent OnChange;

  /// Reads the sample form, and shows it in `stage`, which frees it with itself.
  void Open(TWinControl& stage);
  /// Puts a new component on the form, and selects it.
  void Add(const TClassInfo& type);
  /// The form's named components, each followed by the items of its collections.
  std::vector<TEntry> GetEntries() const;
  TPersistent* GetSelection() const { return FSelection; }
  bool IsModified() const { return FModified; }

  TComponent* GetRoot() const override { return FForm; }
  void Modified() override;
  void SelectComponent(TPersistent* object) override;
  std::wstring UniqueName(std::wstring_view className) override;

 private:
  TWeak<TForm> FForm;
  TWeak<TPersistent> FSelection;
  int FControlsAdded = 0;
  bool FModified = false;
};

}  // namespace designer
