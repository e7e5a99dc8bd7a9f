#pragma once

#include "engine/api.h"
#include "host/core/win32.h"

namespace lumora {

/// The package's own DLL, which holds its resources.
LU_API HMODULE PackageModule();

}  // namespace lumora
