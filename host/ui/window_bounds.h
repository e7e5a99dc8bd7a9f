#pragma once

#include "host/core/win32.h"

namespace lumora::host {

/// Where a window lies in the client area of another.
inline TRect BoundsIn(HWND parent, HWND child) {
  RECT bounds{};
  GetWindowRect(child, &bounds);
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&bounds), 2);
  return FromSystem(bounds);
}

}  // namespace lumora::host
