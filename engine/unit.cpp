/*
 * Counts the starts and stops of a unit so that its sections run at the outermost pair, and
 * refuses objects made while lu_winapi is down.
 */
#include "engine/unit.h"

#include "engine/lu_winapi.h"
#include "host/core/exceptions.h"

namespace lumora {

void TUnit::Initialize() {
  if (FCount == 0 && FInitialization) FInitialization();
  ++FCount;
}

void TUnit::Finalize() {
  // A surplus call finds the count at 0 and does nothing.
  if (FCount > 0 && --FCount == 0 && FFinalization) FFinalization();
}

// Initialize starts lu_winapi first, and Finalize stops it last.
TRequiresPackage::TRequiresPackage() {
  if (!units::lu_winapi.IsInitialized()) {
    throw EInvalidOperation(
        L"The Lumora package has not been started: make a TPackageScope before any of its "
        L"components and bitmaps, and keep it until they are gone");
  }
}

}  // namespace lumora
