#pragma once

#include "engine/api.h"

namespace lumora {

/// A version of Windows.
struct TWindowsVersion {
  int Major = 0;
  int Minor = 0;
  int Build = 0;

  constexpr bool IsWindows8Plus() const { return Major > 6 || (Major == 6 && Minor >= 2); }
  constexpr bool IsWindows10Plus() const { return Major >= 10; }
  constexpr bool IsWindows11() const { return IsWindows10Plus() && Build >= 22000; }
};

/// The running system's version, whichever versions the program's manifest names.
LU_API TWindowsVersion GetWindowsVersion();

inline bool IsWindows8Plus() { return GetWindowsVersion().IsWindows8Plus(); }
inline bool IsWindows10Plus() { return GetWindowsVersion().IsWindows10Plus(); }
inline int GetWindows10BuildNumber() { return GetWindowsVersion().Build; }
inline bool IsWindows11() { return GetWindowsVersion().IsWindows11(); }

}  // namespace lumora
