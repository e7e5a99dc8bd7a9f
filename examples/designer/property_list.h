#pragma once

#include <memory>
#include <vector>

#include "host/design/property_editor.h"
#include "host/ui/standard/list_view.h"

namespace designer {

using namespace lumora::host;

/// The published properties of one object, each with its editor. Events are left out.
class TPropertyList : public TListView {
  LU_CLASS
 public:
  /// Fires when another row, or none, is selected.
  TNotifyEvent OnSelect;

  /// Shows the present values of `object`, or nothing. A row of the same name stays selected.
  void Inspect(IDesigner& designer, TPersistent* object);
  /// The row of a property, or -1.
  int IndexOf(std::wstring_view name) const;
  /// The selected row's editor, or null. It is shared, since the rows may change while it works.
  std::shared_ptr<TPropertyEditor> GetEditor() const;

 protected:
  void Notify(const NMHDR& header) override;

 private:
  std::vector<std::shared_ptr<TPropertyEditor>> FEditors;
};

}  // namespace designer
