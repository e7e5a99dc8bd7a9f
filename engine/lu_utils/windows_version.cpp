#include "engine/lu_utils/windows_version.h"

#include <bit>

#include "host/core/win32.h"

namespace lumora {

// GetVersion and GetVersionEx answer 6.2 to a program whose manifest names no later system, yet
// its controls get the borders of the real one.
TWindowsVersion GetWindowsVersion() {
  using TGetVersion = LONG(WINAPI*)(OSVERSIONINFOW*);
  const auto getVersion =
      std::bit_cast<TGetVersion>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "RtlGetVersion"));
  OSVERSIONINFOW info{};
  info.dwOSVersionInfoSize = sizeof info;
  if (!getVersion || getVersion(&info) != 0) GetVersionExW(&info);
  return {static_cast<int>(info.dwMajorVersion), static_cast<int>(info.dwMinorVersion),
          static_cast<int>(info.dwBuildNumber)};
}

}  // namespace lumora
