#include <gtest/gtest.h>

#include <bit>
#include <string_view>

#include "engine/lu_utils/text_drawing.h"
#include "engine/lu_winapi.h"
#include "host/core/handle.h"
#include "host/core/scope_guard.h"
#include "host/graphics/bitmap.h"

namespace lumora {
namespace {

using namespace std::string_view_literals;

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

/// What the faked system differs in; by default nothing.
struct TFakedSystem {
  DWORD Platform = VER_PLATFORM_WIN32_NT;
  DWORD Major = 0;                   ///< 0 for the system's own.
  std::wstring_view MissingLibrary;  ///< Empty for none.
  bool LacksTransparentBlt = false;
};
TFakedSystem Faked;
void* SystemGetVersionExW = nullptr;
void* SystemLoadLibraryExW = nullptr;
void* SystemGetProcAddress = nullptr;

BOOL WINAPI FakeGetVersionExW(OSVERSIONINFOW* info) {
  const BOOL result = std::bit_cast<decltype(&FakeGetVersionExW)>(SystemGetVersionExW)(info);
  info->dwPlatformId = Faked.Platform;
  if (Faked.Major != 0) info->dwMajorVersion = Faked.Major;
  return result;
}

HMODULE WINAPI FakeLoadLibraryExW(LPCWSTR path, HANDLE file, DWORD flags) {
  const std::wstring_view missing = Faked.MissingLibrary;
  if (path && !missing.empty() && std::wstring_view(path).ends_with(missing)) return nullptr;
  return std::bit_cast<decltype(&FakeLoadLibraryExW)>(SystemLoadLibraryExW)(path, file, flags);
}

FARPROC WINAPI FakeGetProcAddress(HMODULE module, LPCSTR name) {
  if (Faked.LacksTransparentBlt && !IS_INTRESOURCE(name) &&
      std::string_view(name) == "TransparentBlt")
    return nullptr;
  return std::bit_cast<decltype(&FakeGetProcAddress)>(SystemGetProcAddress)(module, name);
}

/// The unit started on systems that are older or poorer than this one.
class WinApiOnFakedSystem : public testing::Test {
 protected:
  WinApiOnFakedSystem() {
    for (const auto& [name, fake, system] : Hooks)
      HookAPICall(L"kernel32.dll", name, nullptr, fake, *system);
  }
  ~WinApiOnFakedSystem() override {
    // Outside the NT family hooks are not undone everywhere: start on the real system first.
    Restart({});
    for (const auto& [name, fake, system] : Hooks) UnhookAPICall(nullptr, fake, *system);
  }

  static void Restart(const TFakedSystem& system) {
    units::lu_winapi.Finalize();
    Faked = system;
    units::lu_winapi.Initialize();
  }

  const struct {
    const wchar_t* Name;
    void* Fake;
    void** System;
  } Hooks[3] = {
      {L"GetVersionExW", std::bit_cast<void*>(&FakeGetVersionExW), &SystemGetVersionExW},
      {L"LoadLibraryExW", std::bit_cast<void*>(&FakeLoadLibraryExW), &SystemLoadLibraryExW},
      {L"GetProcAddress", std::bit_cast<void*>(&FakeGetProcAddress), &SystemGetProcAddress},
  };
};

TEST_F(WinApiOnFakedSystem, MsImgNeedsMoreThanVersion4AndDwmApiMakesVista) {
  const struct {
    TFakedSystem System;
    bool NT, NT4, MsImg, TransparentBlt, Vista;
  } cases[] = {
      {{VER_PLATFORM_WIN32_NT, 4, {}, false}, true, true, false, false, true},
      {{VER_PLATFORM_WIN32_WINDOWS, 4, {}, false}, false, true, false, false, true},
      {{VER_PLATFORM_WIN32_WINDOWS, 5, {}, false}, false, false, true, true, true},
      {{VER_PLATFORM_WIN32_NT, 0, {}, true}, true, false, true, false, true},
      {{VER_PLATFORM_WIN32_NT, 0, L"msimg32.dll", false}, true, false, false, false, true},
      {{VER_PLATFORM_WIN32_NT, 0, L"dwmapi.dll", false}, true, false, true, true, false},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << "case " << &test - cases);
    Restart(test.System);
    EXPECT_EQ(IsWinNT(), test.NT);
    EXPECT_EQ(IsWinNT4(), test.NT4);
    EXPECT_TRUE(IsWin2k());
    EXPECT_EQ(IsMsImg(), test.MsImg);
    EXPECT_EQ(winapi::TransparentBltFunc != nullptr, test.TransparentBlt);
    EXPECT_EQ(IsWinVista(), test.Vista);
    EXPECT_EQ(winapi::DwmIsCompositionEnabled != nullptr, test.Vista);
    EXPECT_EQ(winapi::DwmSetWindowAttribute != nullptr, test.Vista);
    if (!test.Vista) {
      EXPECT_FALSE(IsWindowsAero());
    }
  }
}

TEST_F(WinApiOnFakedSystem, OutsideTheNTFamilyTextEndsAtItsFirstZero) {
  const TBitmap bitmap(1, 1);
  TCanvas& canvas = bitmap.GetCanvas();
  const auto measured = [&canvas] {
    TRect rect;
    DrawText(canvas, L"ab\0cd"sv, rect, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    return rect.Right;
  };
  EXPECT_GE(measured(), canvas.TextWidth(L"abcd"));
  Restart({VER_PLATFORM_WIN32_WINDOWS, 0, {}, false});
  EXPECT_EQ(measured(), canvas.TextWidth(L"ab"));
}

TEST(WinApi, FinalizationUnbindsTheThemesAndKeepsTheFlags) {
  UseThemeVar = !UseThemesSlow();
  const bool answer = UseThemeVar;
  units::lu_winapi.Finalize();
#define LU_EXPECT(name) EXPECT_EQ(winapi::name, nullptr) << #name;
  LU_THEME_FUNCTIONS(LU_EXPECT)
#undef LU_EXPECT
  EXPECT_TRUE(IsWinXP());
  EXPECT_EQ(UseThemes(), answer);
  units::lu_winapi.Initialize();
  EXPECT_NE(winapi::OpenThemeData, nullptr);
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
BOOL WINAPI NoSettings(UINT /*action*/, UINT /*parameter*/, void* /*value*/, UINT /*flags*/) {
  return FALSE;
}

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

  // Without a work area, the whole screen.
  auto* const noWorkArea = reinterpret_cast<void*>(NoSettings);
  HookAPICall(L"user32.dll", L"SystemParametersInfoW", nullptr, noWorkArea, saved);
  EXPECT_EQ(GetRectOfPrimaryMonitor(true), screen);
  EXPECT_EQ(GetRectOfMonitorContainingPoint({-900, -900}, true), screen);
  UnhookAPICall(nullptr, noWorkArea, saved);
}

}  // namespace
}  // namespace lumora
