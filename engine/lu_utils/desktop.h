#pragma once

// Questions to the desktop, about windows, keyboard and screen, and a mouse capture that nests.

#include <string>

#include "engine/api.h"
#include "host/core/win32.h"
#include "host/graphics/pixel_format.h"

namespace lumora {

/// Empty for what is no window.
LU_API std::wstring GetWndClassName(HWND window);
/// At most the first 999 characters.
LU_API std::wstring GetWndText(HWND window);

/// The window for which CaptureMouse took the capture; null when there is none.
LU_API extern HWND CaptureHandle;
/// Captures the mouse. Calls nest, and the outermost one's window keeps the capture.
LU_API void CaptureMouse(HWND window);
/// Ends one CaptureMouse. The last releases the capture, unless another window has taken it.
LU_API void EndCapture();

/// The milliseconds before a held key begins to repeat.
LU_API int GetKeyBoardDelayInterval();
/// The milliseconds between its repeats.
LU_API int GetKeyBoardSpeedInterval();

/// What GetPixelFormat found last; it is first called at start-up.
LU_API extern TPixelFormat CPixelFormat;
using ::GetPixelFormat;
/// The format that a device-independent bitmap gets on this screen.
LU_API TPixelFormat GetPixelFormat();

}  // namespace lumora
