/*
 * Finds the live menus of the process by trying every index that a menu's handle can have, and
 * tells where each was made. The tracked functions stand in for the calls that make and destroy
 * menus, and note the caller's frames and a rising serial in Origins, under the index of the
 * handle. Whether a menu is live is asked of IsMenu and not of Origins, so menus made by an
 * untracked call are counted too, without a place. TrackMenus has to run before any origin can be
 * noted.
 */
#include "tests/support/tracking/menu_origins.h"

#include <array>
#include <atomic>

#include "host/core/text.h"
#include "host/core/win32.h"
#include "tests/support/tracking/frames.h"
#include "tests/support/tracking/imports.h"

namespace lumora::test {
namespace {

// In Wine a window or a menu is (index * 2 + 32) in the low word of its handle, and a handle whose
// high word is 0 stands for whatever generation is at its index.
constexpr ULONG FirstHandle = 0x20;
// That is 32744 indices, which fit in the 0x8000 bits of a TMenuSet.
constexpr std::size_t Indices = (0xFFEF - FirstHandle) / 2 + 1;

HMENU MenuAt(std::size_t index) {
  return static_cast<HMENU>(ULongToHandle(FirstHandle + 2 * static_cast<ULONG>(index)));
}

// The reverse of MenuAt, whatever the high word: 0x00050026 gives (0x26 - 0x20) / 2 = 3, and
// MenuAt(3) is 0x26. The remainder keeps any other value within Origins.
std::size_t IndexOf(HMENU menu) {
  return (LOWORD(HandleToULong(menu)) - FirstHandle) / 2 % Indices;
}

struct TOrigin {
  // Starts at 1 for a noted menu, so 0 is never later than any `since`.
  unsigned Serial = 0;
  TFrames Frames{};
};
std::array<TOrigin, Indices> Origins{};
std::atomic<unsigned> Made = 0;

HMENU Remember(HMENU menu, const TFrames& frames) {
  if (menu) Origins[IndexOf(menu)] = {++Made, frames};
  return menu;
}

decltype(&::CreateMenu) RealCreateMenu = nullptr;
decltype(&::CreatePopupMenu) RealCreatePopupMenu = nullptr;
decltype(&::LoadMenuW) RealLoadMenuW = nullptr;
decltype(&::LoadMenuIndirectW) RealLoadMenuIndirectW = nullptr;
decltype(&::DestroyMenu) RealDestroyMenu = nullptr;

HMENU WINAPI TrackedCreateMenu() { return Remember(RealCreateMenu(), Caller()); }
HMENU WINAPI TrackedCreatePopupMenu() { return Remember(RealCreatePopupMenu(), Caller()); }
HMENU WINAPI TrackedLoadMenuW(HINSTANCE module, LPCWSTR name) {
  return Remember(RealLoadMenuW(module, name), Caller());
}
HMENU WINAPI TrackedLoadMenuIndirectW(const MENUTEMPLATEW* menu) {
  return Remember(RealLoadMenuIndirectW(menu), Caller());
}

BOOL WINAPI TrackedDestroyMenu(HMENU menu) {
  const BOOL done = RealDestroyMenu(menu);
  // Only on success: after a failed call the origin stays.
  if (done) Origins[IndexOf(menu)] = {};
  return done;
}

std::string DescribeMenu(HMENU menu) {
  std::string text = "\n    menu of " + std::to_string(GetMenuItemCount(menu)) + " items";
  wchar_t name[64] = L"";
  if (GetMenuStringW(menu, 0, name, 64, MF_BYPOSITION) > 0) {
    text += ", the first '" + host::ToUtf8(name) + "'";
  }
  const TFrames& frames = Origins[IndexOf(menu)].Frames;
  return text + (frames[0] ? ", made at" + Describe(frames) : ", made where no call was traced");
}

}  // namespace

void TrackMenus() {
  const char* const user = "user32.dll";
  // The real functions are looked up before the imports are redirected, as a tracked function
  // calls through these pointers at once.
  RealCreateMenu = Procedure<decltype(RealCreateMenu)>(user, "CreateMenu");
  RealCreatePopupMenu = Procedure<decltype(RealCreatePopupMenu)>(user, "CreatePopupMenu");
  RealLoadMenuW = Procedure<decltype(RealLoadMenuW)>(user, "LoadMenuW");
  RealLoadMenuIndirectW = Procedure<decltype(RealLoadMenuIndirectW)>(user, "LoadMenuIndirectW");
  RealDestroyMenu = Procedure<decltype(RealDestroyMenu)>(user, "DestroyMenu");
  RedirectImportsEverywhere(
      user, {{"CreateMenu", reinterpret_cast<void*>(&TrackedCreateMenu)},
             {"CreatePopupMenu", reinterpret_cast<void*>(&TrackedCreatePopupMenu)},
             {"LoadMenuW", reinterpret_cast<void*>(&TrackedLoadMenuW)},
             {"LoadMenuIndirectW", reinterpret_cast<void*>(&TrackedLoadMenuIndirectW)},
             {"DestroyMenu", reinterpret_cast<void*>(&TrackedDestroyMenu)}});
}

int CountMenus(TMenuSet* live) {
  int count = 0;
  for (std::size_t index = 0; index < Origins.size(); ++index) {
    const bool menu = IsMenu(MenuAt(index)) != FALSE;
    count += menu;
    // Sets or clears the bit, so what the set held before does not matter.
    if (live) live->set(index, menu);
  }
  return count;
}

unsigned MenusMade() { return Made; }

std::string DescribeNewMenus(const TMenuSet& before, unsigned since) {
  std::string text;
  for (std::size_t index = 0; index < Origins.size(); ++index) {
    const HMENU menu = MenuAt(index);
    // The serial catches an index used again: if the menu at index 3 was in `before`, was
    // destroyed, and a new one took its place with serial 8 when `since` was 7, the bit alone
    // would hide it.
    if (IsMenu(menu) && (!before[index] || Origins[index].Serial > since)) {
      text += DescribeMenu(menu);
    }
  }
  return text;
}

}  // namespace lumora::test
