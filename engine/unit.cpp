#include "engine/unit.h"

namespace lumora {

void TUnit::Initialize() {
  if (FCount == 0 && FInitialization) FInitialization();
  ++FCount;
}

void TUnit::Finalize() {
  if (FCount > 0 && --FCount == 0 && FFinalization) FFinalization();
}

}  // namespace lumora
