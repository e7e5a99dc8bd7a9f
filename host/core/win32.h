#pragma once

// The one place that includes <windows.h>. Call the system's text functions by their W names.

#ifndef UNICODE
#define UNICODE
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include "host/core/geometry.h"

// These macros would rename members and routines of ours.
#undef DrawText
#undef GetClassInfo
#undef GetClassName
#undef GetMessage
#undef GetObject
#undef LoadBitmap
#undef RegisterClass
#undef TextOut
#undef UnregisterClass

namespace lumora::host {

constexpr RECT ToSystem(const TRect& r) { return {r.Left, r.Top, r.Right, r.Bottom}; }
constexpr POINT ToSystem(TPoint p) { return {p.X, p.Y}; }
constexpr TRect FromSystem(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }
constexpr TPoint FromSystem(POINT p) { return {p.x, p.y}; }

}  // namespace lumora::host
