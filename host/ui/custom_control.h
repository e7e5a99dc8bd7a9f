#pragma once

#include "host/ui/control_canvas.h"
#include "host/ui/win_control.h"

namespace lumora::host {

/// A windowed control that paints itself on a canvas.
class LU_HOST_API TCustomControl : public TWinControl {
  LU_CLASS
 public:
  TCanvas& GetCanvas() { return FCanvas; }

  void PaintWindow(HDC dc) override;

 protected:
  /// Draws the client area on the canvas, over the erased background.
  virtual void Paint() {}

 private:
  TControlCanvas FCanvas{*this};
};

}  // namespace lumora::host
