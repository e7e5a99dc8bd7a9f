#pragma once

#include "engine/api.h"
#include "host/core/win32.h"
// After <windows.h>.
#include <dwmapi.h>

/// The system's optional functions, under the system's names. Each is null where it is missing, and
/// may be called only while the package is initialized.
namespace lumora::winapi {

LU_API extern decltype(&::SetLayeredWindowAttributes) SetLayeredWindowAttributes;
LU_API extern decltype(&::UpdateLayeredWindow) UpdateLayeredWindow;
LU_API extern decltype(&::PrintWindow) PrintWindow;
LU_API extern decltype(&::TransparentBlt) TransparentBltFunc;
LU_API extern decltype(&::DwmIsCompositionEnabled) DwmIsCompositionEnabled;
LU_API extern decltype(&::DwmSetWindowAttribute) DwmSetWindowAttribute;

}  // namespace lumora::winapi

namespace lumora {

using PBlendFunction = BLENDFUNCTION*;
using TScrollBarInfo = SCROLLBARINFO;
using PScrollBarInfo = TScrollBarInfo*;
inline constexpr DWMWINDOWATTRIBUTE DWMWA_NULL{};

/// Whether the system is of the NT family.
LU_API bool IsWinNT();
/// Whether the system's major version is 4.
LU_API bool IsWinNT4();
/// Whether the system has layered windows.
LU_API bool IsWin2k();
/// Whether the system has a desktop window manager.
LU_API bool IsWinVista();
/// Whether msimg32.dll is loaded. `winapi::TransparentBltFunc` may be null all the same.
LU_API bool IsMsImg();
/// Whether desktop composition is on now.
LU_API bool IsWindowsAero();

/// GetScrollBarInfo. On a system without it, marks the bar as invisible and returns false.
LU_API bool MyGetScrollBarInfo(HWND wnd, int idObject, TScrollBarInfo& psbi);

}  // namespace lumora
