#pragma once

#include <string>

#include "host/design/designer.h"

namespace lumora::host {

/// The commands, or verbs, that a designer offers for one component. This base class has none.
class LU_HOST_API TComponentEditor : public TObject {
 public:
  /// CreateComponentEditor calls it.
  void Attach(IDesigner* designer, TComponent& component) {
    FDesigner = designer;
    FComponent = &component;
  }

  /// What a double click on the component does.
  virtual void Edit() {}
  virtual void ExecuteVerb(int /*index*/) {}
  virtual std::wstring GetVerb(int /*index*/) const { return {}; }
  virtual int GetVerbCount() const { return 0; }

  /// Each is null when it has gone.
  TComponent* GetComponent() const { return FComponent; }
  IDesigner* GetDesigner() const { return FDesigner; }

 private:
  TWeak<IDesigner> FDesigner;
  TWeak<TComponent> FComponent;
};

}  // namespace lumora::host
