#include <gtest/gtest.h>

#include "engine/lu_winapi.h"
#include "host/core/handle.h"
#include "host/core/scope_guard.h"

namespace lumora {
namespace {

template <class Function>
void ExpectBound(Function* variable, const wchar_t* library, const char* name) {
  const FARPROC entry = GetProcAddress(GetModuleHandleW(library), name);
  EXPECT_NE(entry, nullptr) << name;
  EXPECT_EQ(reinterpret_cast<void*>(variable), reinterpret_cast<void*>(entry)) << name;
}

/// Starts the unit anew on a system in which `fake` stands for a function of kernel32.dll.
[[nodiscard]] auto RestartWith(const wchar_t* name, auto* fake) {
  void* saved = nullptr;
  units::lu_winapi.Finalize();
  HookAPICall(L"kernel32.dll", name, nullptr, reinterpret_cast<void*>(fake), saved);
  units::lu_winapi.Initialize();
  UnhookAPICall(nullptr, reinterpret_cast<void*>(fake), saved);
  return TScopeGuard([] {
    units::lu_winapi.Finalize();
    units::lu_winapi.Initialize();
  });
}

TEST(WinApi, BindsEachVariableToItsEntryPoint) {
  EXPECT_TRUE(IsWinNT() && IsWin2k() && IsWinXP() && IsWinVista() && IsMsImg());
  EXPECT_FALSE(IsWinNT4());
  ExpectBound(winapi::SetLayeredWindowAttributes, L"user32.dll", "SetLayeredWindowAttributes");
  ExpectBound(winapi::UpdateLayeredWindow, L"user32.dll", "UpdateLayeredWindow");
  ExpectBound(winapi::PrintWindow, L"user32.dll", "PrintWindow");
  ExpectBound(winapi::TransparentBltFunc, L"msimg32.dll", "TransparentBlt");
  ExpectBound(winapi::DwmIsCompositionEnabled, L"dwmapi.dll", "DwmIsCompositionEnabled");
  ExpectBound(winapi::DwmSetWindowAttribute, L"dwmapi.dll", "DwmSetWindowAttribute");
#define LU_EXPECT(name) ExpectBound(winapi::name, L"uxtheme.dll", #name);
  LU_THEME_FUNCTIONS(LU_EXPECT)
#undef LU_EXPECT

  BOOL composed = FALSE;
  winapi::DwmIsCompositionEnabled(&composed);
  EXPECT_EQ(IsWindowsAero(), composed != FALSE);
}

TEST(WinApi, OnlyUseThemesSlowAsksTheSystem) {
  const bool themed = IsAppThemed() && IsThemeActive();
  UseThemeVar = !themed;
  EXPECT_EQ(UseThemes(), !themed);
  EXPECT_EQ(UseThemesSlow(), themed);
  EXPECT_EQ(UseThemes(), themed);
}

HMODULE WINAPI LoadNothing(LPCWSTR /*path*/, HANDLE /*file*/, DWORD /*flags*/) { return nullptr; }

TEST(WinApi, AnswersWithoutTheOptionalLibraries) {
  const auto restore = RestartWith(L"LoadLibraryExW", LoadNothing);
  EXPECT_FALSE(IsWin2k() || IsWinVista() || IsMsImg() || IsWindowsAero() || UseThemesSlow());
  EXPECT_FALSE(winapi::PrintWindow || winapi::TransparentBltFunc || winapi::OpenThemeData);
  EXPECT_TRUE(IsWinXP());  // Never cleared.
}

TEST(WinApi, ScrollBarQueryFallsBackToInvisible) {
  const TWindowHandle window(CreateWindowExW(0, L"STATIC", nullptr, WS_POPUP | WS_VSCROLL, 0, 0, 90,
                                             70, nullptr, nullptr, nullptr, nullptr));
  TScrollBarInfo info{};
  info.cbSize = sizeof info;
  EXPECT_TRUE(MyGetScrollBarInfo(window.Get(), OBJID_VSCROLL, info));
  EXPECT_EQ(FromSystem(info.rcScrollBar).Height(), 70);

  units::lu_winapi.Finalize();
  EXPECT_FALSE(MyGetScrollBarInfo(window.Get(), OBJID_VSCROLL, info));
  units::lu_winapi.Initialize();
  EXPECT_EQ(info.rgstate[0], DWORD{STATE_SYSTEM_INVISIBLE});
  EXPECT_EQ(FromSystem(info.rcScrollBar).Height(), 70);
}

// Two monitors, and a screen of a size that no monitor has.
int WINAPI TwoOfEverything(int /*metric*/) { return 2; }

TEST(WinApi, MonitorQueriesGiveTheNearestMonitor) {
  const TRect screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  RECT work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  const auto expectPrimary = [&] {
    EXPECT_EQ(GetRectOfMonitorContainingRect({-900, -900, -800, -800}, false), screen);
    EXPECT_EQ(GetRectOfMonitorContainingPoint({-900, -900}, true), FromSystem(work));
    EXPECT_EQ(GetRectOfMonitorContainingWindow(GetDesktopWindow(), false), screen);
  };
  expectPrimary();

  void* saved = nullptr;
  auto* const fake = reinterpret_cast<void*>(TwoOfEverything);
  HookAPICall(L"user32.dll", L"GetSystemMetrics", nullptr, fake, saved);
  EXPECT_EQ(GetRectOfPrimaryMonitor(false), (TRect{0, 0, 2, 2}));
  expectPrimary();
  UnhookAPICall(nullptr, fake, saved);
}

}  // namespace
}  // namespace lumora
