/*
 * Counts live handles and windows at the moment of the call, keeping no state between calls.
 */
#include "tests/support/handle_counts.h"

#include "host/core/win32.h"

namespace lumora::test {
namespace {

int CountWindowsUnder(HWND parent) {
  int count = 0;
  for (HWND window = nullptr; (window = FindWindowExW(parent, window, nullptr, nullptr));) {
    if (GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId()) {
      count += 1 + CountWindowsUnder(window);
    }
  }
  return count;
}

}  // namespace

int CountGdiObjects() {
  int count = static_cast<int>(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS));
  if (count != 0) return count;
  // Wine always answers 0, but its handles are indices into one table.
  for (ULONG index = 32; index <= 0xFFFF; ++index) {
    // GetObjectType gives 0 for a value that names no object, so each index is simply probed.
    if (GetObjectType(ULongToHandle(index)) != 0) ++count;
  }
  return count;
}

int CountWindows() {
  // Message-only windows are not found under the desktop, so they need a walk of their own.
  return CountWindowsUnder(GetDesktopWindow()) + CountWindowsUnder(HWND_MESSAGE);
}

}  // namespace lumora::test
