#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/property.h"
#include "host/design/designer.h"

namespace lumora::host {

enum TPropertyAttribute {
  paValueList,    ///< GetValues offers values to choose from.
  paSortList,     ///< They are to be shown sorted.
  paDialog,       ///< Edit opens a dialog.
  paMultiSelect,  ///< The property shows also when several objects are selected.
  paReadOnly,     ///< The value cannot be typed.
};
using TPropertyAttributes = TSet<TPropertyAttribute>;

/// Shows one property of the selected objects as a text, and changes it. This base class serves
/// numbers, enumerations and sets, and only shows the rest.
class LU_HOST_API TPropertyEditor : public TObject {
 public:
  using TGetStrProc = std::function<void(const std::wstring&)>;

  /// CreatePropertyEditor calls it.
  void Attach(IDesigner* designer, const TProperty& property,
              std::vector<TWeak<TPersistent>> objects);

  virtual void Edit() {}
  virtual TPropertyAttributes GetAttributes() const;
  /// The value of the first object.
  virtual std::wstring GetValue() const;
  /// Gives all the objects the value. Raises EConvertError for a text that is none.
  virtual void SetValue(std::wstring_view value);
  virtual void GetValues(const TGetStrProc& proc) const;

  IDesigner* GetDesigner() const { return FDesigner; }
  const TProperty& GetProperty() const { return *FProperty; }
  /// The number of selected objects.
  int GetPropCount() const { return static_cast<int>(FObjects.size()); }
  /// Null for an index outside the selection, and for an object that has gone.
  TPersistent* GetComponent(int index) const;

 protected:
  /// Sets the property of all the objects, and tells the designer.
  void Store(const TPropertyValue& value);
  void Modified();

 private:
  TWeak<IDesigner> FDesigner;
  const TProperty* FProperty = nullptr;
  std::vector<TWeak<TPersistent>> FObjects;
};

/// The editor of texts.
class LU_HOST_API TStringProperty : public TPropertyEditor {
 public:
  void SetValue(std::wstring_view value) override;
};

/// The editor of references, by the names of the designed form's components.
class LU_HOST_API TComponentProperty : public TPropertyEditor {
 public:
  TPropertyAttributes GetAttributes() const override;
  /// An empty text clears the reference.
  void SetValue(std::wstring_view value) override;
  void GetValues(const TGetStrProc& proc) const override;

 private:
  std::vector<TComponent*> GetCandidates() const;
};

}  // namespace lumora::host
