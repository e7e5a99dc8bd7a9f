#pragma once

// Where a control and its client area lie, and how much of them shows.

#include "engine/api.h"
#include "host/ui/control.h"

namespace lumora {

/// The part of the client area that the parents below the form leave visible, in client
/// coordinates; empty when they hide all of it.
LU_API TRect GetVisibleClientRect(const TControl& control);
/// The client area's offset from the outer top-left corner; (0, 0) for a control without a window.
LU_API TPoint GetClientOrigin(const TControl& control);
/// The client area, measured from the outer top-left corner.
LU_API TRect GetRealClientRect(const TControl& control);
/// The part of the outer rectangle that lies on the desktop, measured from the outer top-left
/// corner: all that can ever be seen of a control, however large it is.
LU_API TRect GetOnDesktopRect(const TControl& control);
/// The outer rectangle, in the parent's client coordinates or else on the screen.
LU_API TRect GetRealBoundsRect(const TControl& control);

}  // namespace lumora
