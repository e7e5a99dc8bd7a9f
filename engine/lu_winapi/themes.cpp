#include "engine/lu_winapi/themes.h"

#include "engine/lu_winapi/binding.h"
#include "host/core/critical_section.h"

namespace lumora {
namespace {

TCriticalSection Lock;  // Guards the count, the library and its variables.
int ReferenceCount;
TModuleHandle ThemeLibrary;
bool RunOnWinXP;

}  // namespace

namespace winapi {

#define LU_DEFINE(name) decltype(name) name;
LU_THEME_FUNCTIONS(LU_DEFINE)
#undef LU_DEFINE

namespace {

void BindThemes(HMODULE library) {
#define LU_BIND(name) Bind(name, library, #name);
  LU_THEME_FUNCTIONS(LU_BIND)
#undef LU_BIND
}

}  // namespace

bool InitThemeLibrary() {
  const auto locked = Lock.Lock();
  ++ReferenceCount;
  if (!ThemeLibrary) {
    ThemeLibrary = LoadSystemLibrary(themelib);
    BindThemes(ThemeLibrary.Get());
    if (ThemeLibrary) RunOnWinXP = true;
  }
  UseThemesSlow();
  return static_cast<bool>(ThemeLibrary);
}

void FreeThemeLibrary() {
  const auto locked = Lock.Lock();
  if (ReferenceCount == 0 || --ReferenceCount > 0) return;
  BindThemes(nullptr);
  ThemeLibrary.Reset();
}

}  // namespace winapi

bool UseThemeVar;

bool IsWinXP() { return RunOnWinXP; }
bool UseThemes() { return UseThemeVar; }

bool UseThemesSlow() {
  const auto saysYes = [](auto query) { return query && query(); };
  UseThemeVar = saysYes(winapi::IsAppThemed) && saysYes(winapi::IsThemeActive);
  return UseThemeVar;
}

}  // namespace lumora
