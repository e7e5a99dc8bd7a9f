#pragma once

#include "host/ui/graphic_control.h"

namespace lumora::host {

/// A rectangle of its parent that the application draws on.
class LU_HOST_API TPaintBox : public TGraphicControl {
  LU_CLASS
 public:
  /// The canvas has the control's Font, and a solid brush of its Color.
  TNotifyEvent OnPaint;

  TPaintBox();

 protected:
  void Paint() override;
};

}  // namespace lumora::host
