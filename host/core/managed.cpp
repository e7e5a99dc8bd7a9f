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
  if (--FObject.FPins == 0 && FObject.FFreeing) delete &FObject;
}

}  // namespace lumora::host
