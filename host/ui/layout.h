#pragma once

#include "host/ui/win_control.h"

namespace lumora::host {

/// One pass of laying a control's children out by their Align and Anchors. Internal to the host.
class TLayout {
 public:
  /// The aligned children share `area`.
  static void Apply(TWinControl& parent, TRect area);

 private:
  static void Place(TControl& child, const TRect& bounds);
  static void Dock(TControl& child, TRect& free);
  static void Anchor(TControl& child, TSize parentSize);
};

}  // namespace lumora::host
