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
  /// Whether Initialize has run more often than Finalize.
  bool IsInitialized() const { return FCount > 0; }

 private:
  TSection FInitialization;
  TSection FFinalization;
  int FCount = 0;
};

/// A member of each class of the package that works with what its units start: making one before
/// the package's Initialize, or after its last Finalize, raises EInvalidOperation, which says what
/// to do, where the object would otherwise fail at its first use.
class LU_API TRequiresPackage {
 public:
  TRequiresPackage();
};

}  // namespace lumora
