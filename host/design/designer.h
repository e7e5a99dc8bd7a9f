#pragma once

#include <string>
#include <string_view>

#include "host/core/component.h"

namespace lumora::host {

/// A form designer, as the components on its form and their editors see it.
class LU_HOST_API IDesigner : public TObject {
 public:
  /// The designed form.
  virtual TComponent* GetRoot() const = 0;
  /// Notes that the form has changed.
  virtual void Modified() = 0;
  /// Shows an object in the inspector; null selects nothing.
  virtual void SelectComponent(TPersistent* object) = 0;
  /// A name, made from that of a class, which no component of the root has.
  virtual std::wstring UniqueName(std::wstring_view className) = 0;
};

}  // namespace lumora::host
