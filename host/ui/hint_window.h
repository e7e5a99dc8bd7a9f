#pragma once

#include "host/ui/custom_control.h"

namespace lumora::host {

/// A small topmost window with a text, which takes neither the focus nor the mouse.
class LU_HOST_API THintWindow : public TCustomControl {
  LU_CLASS
 public:
  THintWindow();

  /// The rectangle, at (0, 0), that `hint` needs when it is wrapped at `maxWidth`.
  TRect CalcHintRect(int maxWidth, std::wstring_view hint);
  /// Shows `hint` in `bounds`, in screen coordinates, moved onto the monitor if need be.
  void ActivateHint(const TRect& bounds, std::wstring_view hint);

 protected:
  void CreateParams(TCreateParams& params) override;
  bool IsTopLevel() const override { return true; }
  void WMNCHitTest(TMessage& message) override;
  void Paint() override;
};

}  // namespace lumora::host
