#pragma once

#include <string>

#include "engine/api.h"

namespace lumora {

/// Redirects the function `name` of the loaded module `dll` to `newAPICall`, in the import tables
/// of all modules that are loaded now. `orgAPICall` is null, or a jump stub of the caller's to
/// redirect too. `saveAPICall` receives the function's own address. Nothing changes if
/// `saveAPICall` is set already, or if the module or the function is unknown.
LU_API void HookAPICall(const std::wstring& dll, const std::wstring& name, void* orgAPICall,
                        void* newAPICall, void*& saveAPICall);

/// Undoes HookAPICall and clears `saveAPICall`. Does nothing if that is null.
LU_API void UnhookAPICall(void* orgAPICall, void* newAPICall, void*& saveAPICall);

}  // namespace lumora
