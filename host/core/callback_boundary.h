#pragma once

// No exception may cross a system frame: on x86 that ends the process. Every callback from the
// system runs under GuardCallback, and a caller who wants to see what its system call's callbacks
// raised wraps that call in CarryExceptions.

#include <exception>

#include "host/core/api.h"
#include "host/core/scope_guard.h"

namespace lumora::host {

using TExceptionReporter = void (*)(const std::exception_ptr&);

/// Names the routine that hears of exceptions which have no caller to go to.
LU_HOST_API void SetExceptionReporter(TExceptionReporter reporter);
/// Hands the exception being handled to the reporter: the application's exception handler.
LU_HOST_API void ReportCurrentException() noexcept;

/// While it is the innermost one, decides what becomes of exceptions raised in callbacks.
class LU_HOST_API TExceptionCarrier : TImmovable {
 public:
  enum class TMode { Carry, Report };

  explicit TExceptionCarrier(TMode mode);
  ~TExceptionCarrier();

  /// Keeps the exception being handled in the innermost carrier, or else reports it.
  static void TakeCurrentException() noexcept;
  /// Raises the exception that was kept, if any.
  void Rethrow();

 private:
  TMode FMode;
  TExceptionCarrier* FOuter;
  std::exception_ptr FKept;
};

/// Runs `action`, and reports an exception from it in place of passing it on.
template <class Action>
void ReportExceptions(Action&& action) noexcept {
  try {
    action();
  } catch (...) {
    ReportCurrentException();
  }
}

/// Runs the body of a callback from the system.
template <class Action>
void GuardCallback(Action&& action) noexcept {
  try {
    action();
  } catch (...) {
    TExceptionCarrier::TakeCurrentException();
  }
}

/// Makes a system call, then raises the first exception that its callbacks raised.
template <class Call>
auto CarryExceptions(Call&& call) {
  TExceptionCarrier carrier(TExceptionCarrier::TMode::Carry);
  const auto result = call();
  carrier.Rethrow();
  return result;
}

}  // namespace lumora::host
