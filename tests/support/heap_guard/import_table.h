#pragma once

// The table through which a module calls the functions that it imports from DLLs.

#include <span>

#include "host/core/win32.h"

namespace lumora::test::guard {

/// A function that is imported, by its address, and the one to call in its place.
struct TRedirection {
  const void* Real;
  const void* Replacement;
};

/// Whether `module` imports each function of `redirections`.
bool ImportsAll(HMODULE module, std::span<const TRedirection> redirections);

/// Points each import of `module` of a function of `redirections` to its replacement.
void Redirect(HMODULE module, std::span<const TRedirection> redirections);

}  // namespace lumora::test::guard
