#pragma once

#include "engine/api.h"
#include "host/ui/hint_window.h"

namespace lumora {

/// The borderless window in which a TluToolBarEx, its owner, shows the hints of its items.
class LU_API TluToolBarHintWindow : public THintWindow {
  LU_CLASS
 public:
  /// Keeps it out of form files.
  bool HasParent() const override { return true; }

 protected:
  void CreateParams(TCreateParams& params) override;
  void Paint() override;
};

}  // namespace lumora
