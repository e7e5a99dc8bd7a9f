#pragma once

#include "host/ui/win_control.h"

namespace lumora::host {

/// One pass of laying a control's children out by their Align and Anchors. Internal to the host.
class TLayout {
 public:
  /// The aligned children share `area`.
  static void Apply(TWinControl& parent, TRect area);
  /// The client size that holds the displayed children, for a parent that sizes itself. A child
  /// reaches to its right and bottom edges, and past them by the padding. One that follows the
  /// parent's right or bottom edge would follow it inwards without end: it asks instead for the
  /// size that the parent had when the child was put there, at which it is where it was put.
  static TSize Extent(TWinControl& parent);

 private:
  static void Place(TControl& child, const TRect& bounds);
  static void Dock(TControl& child, TRect& free);
  static void Anchor(TControl& child, TSize parentSize);
};

}  // namespace lumora::host
