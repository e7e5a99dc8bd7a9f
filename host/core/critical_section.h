#pragma once

#include "host/core/scope_guard.h"
#include "host/core/win32.h"

namespace lumora::host {

/// A lock that the thread which holds it may take again.
class TCriticalSection : TImmovable {
 public:
  TCriticalSection() { InitializeCriticalSection(&FSection); }
  ~TCriticalSection() { DeleteCriticalSection(&FSection); }

  void Enter() { EnterCriticalSection(&FSection); }
  void Leave() { LeaveCriticalSection(&FSection); }
  /// Enters, and leaves when the result goes out of scope.
  [[nodiscard]] auto Lock() {
    Enter();
    return TScopeGuard([this] { Leave(); });
  }

 private:
  CRITICAL_SECTION FSection{};
};

}  // namespace lumora::host
