#include "host/core/managed.h"

#include "host/core/callback_boundary.h"

namespace lumora::host {

void TManaged::Free() noexcept {
  if (std::exchange(FFreeing, true)) return;
  const TPin pin(*this);
  ReportExceptions([this] { BeforeDestruction(); });
  Detach();
  EndLifetime();
}

TPin::~TPin() {
  // The last pin stays in, or one that is taken during the destructor would delete a second time.
  if (FObject.FPins == 1 && FObject.FFreeing) {
    delete &FObject;
  } else {
    --FObject.FPins;
  }
}

}  // namespace lumora::host
