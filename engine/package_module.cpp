#include "engine/package_module.h"

// The linker puts this at the start of each module, and a module's handle is its address.
extern "C" IMAGE_DOS_HEADER __ImageBase;  // NOLINT(bugprone-reserved-identifier)

namespace lumora {

HMODULE PackageModule() { return reinterpret_cast<HMODULE>(&__ImageBase); }

}  // namespace lumora
