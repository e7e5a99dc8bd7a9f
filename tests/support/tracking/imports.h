#pragma once

#include <initializer_list>

#include "host/core/win32.h"

namespace lumora::test {

/// A function that a module imports, and the one to call in its place.
struct TRedirection {
  const char* Name;
  void* Replacement;
};

/// Points the imports of the program and of the package's DLLs (with the C++ runtime that they
/// share) from `library` to the replacements.
void RedirectImports(const char* library, std::initializer_list<TRedirection> redirections);

/// The same in every module loaded now but `library` itself: the system's too.
void RedirectImportsEverywhere(const char* library,
                               std::initializer_list<TRedirection> redirections);

/// The procedure `name` of a loaded `library`, as a `Function`.
template <class Function>
Function Procedure(const char* library, const char* name) {
  return reinterpret_cast<Function>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA(library), name)));
}

}  // namespace lumora::test
