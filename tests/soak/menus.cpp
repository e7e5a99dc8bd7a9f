/*
 * A hook on this thread's window creation spots a menu about to open and starts a timer, whose
 * callback then ends the menu from within the menu's own message loop.
 */
#include "tests/soak/menus.h"

#include <cwchar>

#include "host/core/win32.h"
#include "tests/soak/journal.h"

namespace lumora::soak {
namespace {

constexpr ATOM MenuClass = 32768;

bool IsMenu(const wchar_t* className) {
  // A class name may be an atom packed into the pointer, which must not be read as text.
  if (IS_INTRESOURCE(className)) return LOWORD(reinterpret_cast<ULONG_PTR>(className)) == MenuClass;
  return std::wcscmp(className, L"#32768") == 0;
}

/// Runs inside the menu's loop, which handles timers.
void CALLBACK CloseMenu(HWND /*window*/, UINT /*message*/, UINT_PTR timer, DWORD /*time*/) {
  KillTimer(nullptr, timer);
  Note(0, "close the system's menu");
  EndMenu();
}

LRESULT CALLBACK WatchWindows(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_CREATEWND &&
      IsMenu(reinterpret_cast<CBT_CREATEWNDW*>(lParam)->lpcs->lpszClass)) {
    SetTimer(nullptr, 0, 0, CloseMenu);
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

void CloseSystemMenus() { SetWindowsHookExW(WH_CBT, WatchWindows, nullptr, GetCurrentThreadId()); }

}  // namespace lumora::soak
