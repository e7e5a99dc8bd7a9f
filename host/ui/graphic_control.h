#pragma once

#include "host/ui/control.h"
#include "host/ui/control_canvas.h"

namespace lumora::host {

/// A control without a window: its parent paints it and passes the mouse on to it.
class LU_HOST_API TGraphicControl : public TControl {
  LU_CLASS
 public:
  TCanvas& GetCanvas() { return FCanvas; }

 protected:
  /// Draws the control on its canvas, over what the parent and the earlier siblings have drawn.
  virtual void Paint() {}

  void WMPaint(TMessage& message) override;

 private:
  TControlCanvas FCanvas{*this};
};

}  // namespace lumora::host
