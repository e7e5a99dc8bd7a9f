#pragma once

// What the unit's files share. None of it is exported.

#include "host/core/handle.h"

namespace lumora::winapi {

inline constexpr const wchar_t* User32 = L"user32.dll";
inline constexpr const wchar_t* MsImg32 = L"msimg32.dll";
inline constexpr const wchar_t* themelib = L"uxtheme.dll";

/// Loads a library from the system directory, so that none planted elsewhere is taken for it.
host::TModuleHandle LoadSystemLibrary(const wchar_t* name);

/// Points `variable` at an entry point; at null when that or the library is missing.
template <class Function>
void Bind(Function*& variable, HMODULE library, const char* name) {
  const FARPROC address = library ? GetProcAddress(library, name) : nullptr;
  variable = reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(address));
}

/// Binds the monitor queries; a null module unbinds them.
void BindMonitors(HMODULE user32);

/// Takes a reference on the theme library, even if it cannot be loaded, and tells whether it is.
bool InitThemeLibrary();
/// Gives a reference back. The last one unloads the library and clears its variables.
void FreeThemeLibrary();

}  // namespace lumora::winapi
