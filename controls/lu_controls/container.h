#pragma once

#include "engine/api.h"
#include "engine/unit.h"
#include "host/ui/custom_control.h"

namespace lumora {

/// The base of the package's windowed controls, which neither erase their background nor have the
/// system repaint them when they are resized.
class LU_API TluCustomContainer : public TCustomControl {
 protected:
  TluCustomContainer() = default;

  void CreateParams(TCreateParams& params) override;
  void WMEraseBkgnd(TMessage& message) override;

 private:
  TRequiresPackage FRequiresPackage;
};

}  // namespace lumora
