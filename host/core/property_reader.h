#pragma once

// The form reader's dealings with properties. Faults raise EReadError, without a line.

#include <string>
#include <string_view>
#include <vector>

#include "host/core/collection.h"
#include "host/core/component.h"
#include "host/core/form_file/syntax.h"
#include "host/core/property.h"
#include "host/core/reading_record.h"

namespace lumora::host {

/// The object, unless the code that the reading has run so far has freed it.
template <class T>
T& Surviving(T* object) {
  const auto* const managed = dynamic_cast<const TManaged*>(object);
  if (!object || (managed && managed->IsFreeing())) {
    throw EReadError(L"An object was freed while it was being read");
  }
  return *object;
}

/// Makes a reference property point to `target`, which must be of the property's class or null.
void SetReference(TPersistent& object, const TProperty& property, TComponent* target);

/// Carries out the assignments of one form file.
class TPropertyReader {
 public:
  /// `line` is kept at the line that is being worked on; `record` hears of the collection items
  /// that the reading makes and of the collections whose items it replaces.
  TPropertyReader(TComponent& root, std::size_t& line, TReadingRecord& record);

  /// Sets properties of a component or an item, but only notes those that refer to components.
  void Read(TManaged& object, const std::vector<form_file::TAssignment>& properties);
  /// Sets the references that were noted, and forgets them. `rootName` is what the file calls the
  /// root.
  void ResolveReferences(std::wstring_view rootName);

 private:
  struct TReference {
    TWeak<TManaged> Holder;
    TWeak<TPersistent> Object;  // The holder, or a part of it.
    const TProperty* Property = nullptr;
    std::wstring_view Path;
    std::size_t Line = 0;
  };

  void Assign(TManaged& holder, const form_file::TAssignment& assignment);
  void ReadItems(TCollection& collection, const form_file::TItems& items);
  TPropertyValue ValueFor(const TProperty& property, const form_file::TValue& value) const;
  TEventBase HandlerFor(const TProperty& event, const std::wstring& name) const;
  TComponent* ComponentAt(std::wstring_view path, std::wstring_view rootName) const;

  TComponent& FRoot;
  std::size_t& FLine;
  TReadingRecord& FRecord;
  std::vector<TReference> FReferences;
};

}  // namespace lumora::host
