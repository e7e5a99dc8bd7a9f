#pragma once

#include "engine/api.h"

namespace lumora {

/// The start-up and shut-down of one unit. Each unit has one in the namespace `units`, and the
/// package's Initialize and Finalize go through them in their fixed order.
class LU_API TUnit {
 public:
  using TSection = void (*)();

  constexpr explicit TUnit(TSection initialization = nullptr, TSection finalization = nullptr)
      : FInitialization(initialization), FFinalization(finalization) {}

  /// Runs the initialization on the first call only. A call that raises does not count.
  void Initialize();
  /// Runs the finalization on the call that matches the first Initialize.
  void Finalize();

 private:
  TSection FInitialization;
  TSection FFinalization;
  int FCount = 0;
};

}  // namespace lumora
