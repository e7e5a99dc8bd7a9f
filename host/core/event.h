#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "host/core/object.h"
#include "host/core/weak.h"

namespace lumora::host {

/// What all events have in common, whatever their arguments.
class TEventBase {
 public:
  /// Whether firing the event would call anything.
  explicit operator bool() const { return FHandler && (!FHandler->IsMethod || FHandler->Target); }
  /// The object whose method handles the event; null for any other handler.
  TObject* GetTarget() const { return FHandler ? FHandler->Target.Get() : nullptr; }
  /// The name under which a form file stores the handler; empty when it has none.
  std::wstring_view GetHandlerName() const { return *this ? FHandler->Name : L""; }

  /// Whether both are copies of one assignment.
  friend bool operator==(const TEventBase& a, const TEventBase& b) {
    return a.FHandler == b.FHandler;
  }

 protected:
  struct THandler {
    bool IsMethod = false;
    TWeak<TObject> Target = {};
    std::wstring_view Name = {};
  };

  std::shared_ptr<const THandler> FHandler;
};

/// An event: at most one handler, which is any callable or a method of an object.
///
///     button->OnClick = [](TObject* sender) { ... };
///     button->OnClick = {this, &TMainForm::ButtonClick};  // Lapses when the form goes.
///
/// A handler may replace the event or free the object that has it.
template <class... Args>
class TEvent : public TEventBase {
 public:
  TEvent() = default;
  TEvent(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)

  template <class Callable>
  requires(!std::derived_from<Callable, TEventBase> && std::invocable<Callable&, Args...>)
      TEvent(Callable callable) {  // NOLINT(google-explicit-constructor)
    Install(std::move(callable));
  }

  /// `name` is kept as a view: pass a literal.
  template <class Target, class Class>
  TEvent(Target* target, void (Class::*method)(Args...), std::wstring_view name = {}) {
    THandler& handler = Install([target, method](Args... args) { (target->*method)(args...); });
    handler.IsMethod = true;
    handler.Target = target;
    handler.Name = name;
  }

  /// Calls the handler, if there is one.
  void operator()(Args... args) const {
    if (!*this) return;
    const auto running = std::static_pointer_cast<const TCall>(FHandler);
    running->Call(args...);
  }

 private:
  struct TCall : THandler {
    std::function<void(Args...)> Call;
  };

  THandler& Install(std::function<void(Args...)> call) {
    const auto handler = std::make_shared<TCall>();
    handler->Call = std::move(call);
    FHandler = handler;
    return *handler;
  }
};

using TNotifyEvent = TEvent<TObject*>;

/// An event that is stored in form files and never fired, so that any handler fits it.
class TStoredEvent : public TEventBase {};

}  // namespace lumora::host
