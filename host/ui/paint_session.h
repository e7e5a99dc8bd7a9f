#pragma once

#include "host/core/scope_guard.h"
#include "host/core/win32.h"

namespace lumora::host {

/// The bracket of BeginPaint and EndPaint.
class TPaintSession : TImmovable {
 public:
  explicit TPaintSession(HWND window) : FWindow(window) { BeginPaint(window, &FPaint); }
  ~TPaintSession() { EndPaint(FWindow, &FPaint); }

  HDC GetDC() const { return FPaint.hdc; }
  TRect GetArea() const { return FromSystem(FPaint.rcPaint); }

 private:
  HWND FWindow;
  PAINTSTRUCT FPaint{};
};

}  // namespace lumora::host
