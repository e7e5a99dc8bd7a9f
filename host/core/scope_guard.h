#pragma once

#include <type_traits>
#include <utility>

namespace lumora::host {

/// A base for whatever has an identity or a scope: it can be neither copied nor moved.
class TImmovable {
 public:
  TImmovable(const TImmovable&) = delete;
  TImmovable& operator=(const TImmovable&) = delete;

 protected:
  TImmovable() = default;
  ~TImmovable() = default;
};

/// Runs an action, which must not throw, when the scope is left by any path.
template <class Action>
class [[nodiscard]] TScopeGuard : TImmovable {
 public:
  explicit TScopeGuard(Action action) : FAction(std::move(action)) {}
  ~TScopeGuard() { FAction(); }

 private:
  Action FAction;
};

/// Gives a variable a value until the scope is left.
template <class T>
class [[nodiscard]] TScopedValue : TImmovable {
 public:
  TScopedValue(T& variable, std::type_identity_t<T> value)
      : FVariable(variable), FSaved(std::exchange(variable, std::move(value))) {}
  ~TScopedValue() { FVariable = std::move(FSaved); }

 private:
  T& FVariable;
  T FSaved;
};

}  // namespace lumora::host
