/*
 * Lists an object's properties beside editors kept in the same order, so that a row number finds
 * its editor. Inspect rebuilds both, and selection changes are passed on through OnSelect.
 */
#include "examples/designer/property_list.h"

#include <commctrl.h>

#include <algorithm>

#include "host/design/design_registry.h"

namespace designer {

const TClassInfo& TPropertyList::Class() {
  static const auto info = DescribeClass<TPropertyList, TListView>(
      L"TPropertyList", {Property(L"OnSelect", &TPropertyList::OnSelect)});
  return info;
}

void TPropertyList::Inspect(IDesigner& designer, TPersistent* object) {
  // Sharing the old editor keeps it alive past the clearing, as its property's name is needed to
  // find the row again.
  const auto selected = GetEditor();
  FEditors.clear();
  Clear();
  if (object) {
    for (const TProperty& property : object->ClassType().GetProperties()) {
      if (property.Kind == TPropertyKind::Event) continue;
      FEditors.push_back(CreatePropertyEditor(&designer, property, {object}));
      AddRow({std::wstring(property.Name), FEditors.back()->GetValue()});
    }
  }
  // If the new object has no such property, IndexOf gives -1 and no row is selected.
  if (selected) SetItemIndex(IndexOf(selected->GetProperty().Name));
  OnSelect(this);
}

int TPropertyList::IndexOf(std::wstring_view name) const {
  const auto row = std::ranges::find_if(GetRows(), [&](const TRow& r) { return r[0] == name; });
  return row == GetRows().end() ? -1 : static_cast<int>(row - GetRows().begin());
}

std::shared_ptr<TPropertyEditor> TPropertyList::GetEditor() const {
  const int index = GetItemIndex();
  // The upper bound matters while Inspect is clearing: the editors go before the rows, so a row
  // may still be selected without one.
  return index >= 0 && index < std::ssize(FEditors) ? FEditors[index] : nullptr;
}

void TPropertyList::Notify(const NMHDR& header) {
  TListView::Notify(header);
  if (header.code == LVN_ITEMCHANGED) OnSelect(this);
}

}  // namespace designer
