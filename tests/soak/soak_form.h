#pragma once

#include <functional>
#include <span>

#include "host/ui/form.h"

namespace lumora::soak {

/// A form that holds every component of the package, and some host controls as their parents and
/// siblings. Its one handler, "Act", is what the user's events are bound to, so that they survive
/// a form file.
class TSoakForm : public host::TForm {
  LU_CLASS
 public:
  /// What every bound event runs.
  static inline std::function<void(host::TObject* sender)> OnAct;

  void Act(host::TObject* sender);
  /// An event bound to Act.
  host::TEventBase ActHandler();

  /// Makes the components and lays them out; the user dresses them afterwards.
  void Populate();
};

/// The classes that the user makes, whose instances it frees and makes again.
std::span<const host::TClassInfo* const> CreatableClasses();

/// Registers the forms' classes while it lives, for reading the forms back.
class TSoakClasses {
 public:
  TSoakClasses();
  ~TSoakClasses();
  TSoakClasses(const TSoakClasses&) = delete;
  TSoakClasses& operator=(const TSoakClasses&) = delete;

 private:
  std::vector<const host::TClassInfo*> FRegistered;
};

}  // namespace lumora::soak
