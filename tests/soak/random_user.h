#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "host/core/property.h"
#include "host/core/weak.h"
#include "host/ui/timer.h"
#include "tests/soak/soak_form.h"

namespace lumora::soak {

/// A user who does random things to two forms that hold every component, with real input. The
/// same seed does the same things, as far as the timing of the system lets it.
class TRandomUser {
 public:
  explicit TRandomUser(std::uint64_t seed);
  ~TRandomUser();
  TRandomUser(const TRandomUser&) = delete;
  TRandomUser& operator=(const TRandomUser&) = delete;

  /// Makes and shows the forms.
  void Open();
  /// One action, which may lead to more from the handlers it fires.
  void Step();
  /// Frees the forms and whatever was left running, and waits until the engine is idle.
  void Close();

 private:
  /// Whether a call raises an exception on purpose, as its documents say.
  using TDocumented = bool (*)(const std::exception& exception);
  struct TAction {
    int Weight;
    void (TRandomUser::*Run)();
    TDocumented Raises;
  };
  static const std::vector<TAction> Actions;

  // Choosing.
  int Below(int count);
  bool Chance(int percent);
  TSoakForm* AnyForm();
  host::TComponent* AnyComponent();
  /// The forms and all that they own.
  std::vector<host::TComponent*> AllComponents() const;
  template <class T>
  T* Any() {
    std::vector<T*> matching;
    for (host::TComponent* const component : AllComponents()) {
      if (auto* const match = dynamic_cast<T*>(component)) matching.push_back(match);
    }
    return matching.empty() ? nullptr : matching[Below(static_cast<int>(matching.size()))];
  }
  host::TWinControl* AnyContainerOf(TSoakForm& form);

  /// Runs one random action at the next depth, and takes the documented exceptions.
  void Act();
  void Perform();
  /// Runs an action, and takes the exceptions that it raised itself and that `raises` documents,
  /// and those that an action further in has taken and passed on: the others fail the run.
  void Guarded(const std::function<void()>& action, TDocumented raises);

  // The actions.
  void SetProperty();
  void MoveMouse();
  void ClickMouse();
  void DragMouse();
  void SwitchPage();
  void Resize();
  void Rescale();
  void HideOrShow();
  void Reparent();
  void FreeAndRecreate();
  void SaveAndReload();
  void Animate();
  void ActLater();
  void PlayLong();

  void Dress(host::TComponent& component);
  void SetRandom(host::TPersistent& object, const host::TProperty& property, int depth);
  void ChangePart(host::TPersistent& part, int depth);
  host::TPropertyValue PickOrdinal(const host::TPersistent& object,
                                   const host::TProperty& property);
  host::TPropertyValue PickString(const host::TProperty& property);
  host::TPropertyValue PickReference(host::TPersistent& object, const host::TProperty& property);

  std::mt19937_64 FRandom;
  std::vector<host::TOwned<TSoakForm>> FForms;
  std::vector<host::TWeak<host::TTimer>> FLater;
  int FDepth = 0;
  int FNames = 0;
};

/// The form that a component lies in, or null.
TSoakForm* FormOf(host::TComponent* component);

/// What the application is told of an exception that no caller took: one that an action of the
/// user passed on through a handler is taken; any other, raised in a paint, a timer tick or a
/// message handler, fails the run.
void ReportToApplication(const std::exception_ptr& raised);

}  // namespace lumora::soak
