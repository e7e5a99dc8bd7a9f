#pragma once

#include "host/ui/win_control.h"

namespace lumora::host {

/// The mouse has entered one of the control's own children, which has had its CM_MOUSEENTER.
inline constexpr UINT CM_CHILDMOUSEENTER = CM_BASE + 0x15;

/// Knows which control the mouse is over and which has captured it, and sends CM_MOUSEENTER and
/// CM_MOUSELEAVE. Internal to the host.
class TMouseTracker {
 public:
  static bool IsButtonMessage(UINT message) {
    return message >= WM_LBUTTONDOWN && message <= WM_MBUTTONDBLCLK;
  }

  /// Sees every message of `window` first; true when it has dealt with it, as by passing it on to
  /// a child without a window.
  static bool Route(TWinControl& window, TMessage& message);

  /// A control has been told that the mouse entered or left it, by the tracker or by itself.
  static void Entered(TControl& control);
  static void Left(const TControl& control);
  /// A control is being freed: the tracker lets go of it, so as to keep no reference to it.
  static void Forget(const TControl& control);
  /// Looks at what is under the pointer, and tells the controls concerned.
  static void FindHoveredControl();
  static void CursorChanged(const TControl& control);

  /// Sends all mouse messages to `control` until `button` is released.
  static void Capture(TControl& control, TMouseButton button);
  /// Ends the capture if it is that of `control` and `button`, and says whether it was.
  static bool Release(const TControl& control, TMouseButton button);

 private:
  static bool RouteToChild(TWinControl& window, TMessage& message);
  static void CancelCapture();
};

}  // namespace lumora::host
