#pragma once

#include "engine/api.h"
#include "host/core/win32.h"

namespace lumora {

using TMonitorInfo = MONITORINFO;
using PMonitorInfo = TMonitorInfo*;

/// The primary monitor's rectangle; with `workArea`, the part that the task bar leaves free.
LU_API TRect GetRectOfPrimaryMonitor(bool workArea);
/// The same for the monitor that a rectangle, point or window is on, or else nearest to.
LU_API TRect GetRectOfMonitorContainingRect(const TRect& r, bool workArea);
LU_API TRect GetRectOfMonitorContainingPoint(TPoint p, bool workArea);
LU_API TRect GetRectOfMonitorContainingWindow(HWND wnd, bool workArea);

}  // namespace lumora
