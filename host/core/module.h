#pragma once

#include "host/core/win32.h"

namespace lumora::host {

/// The program or DLL whose code or static data lies at `address`; null for any other address.
inline HMODULE ModuleOf(const void* address) {
  HMODULE module = nullptr;
  GetModuleHandleExW(
      GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
      static_cast<LPCWSTR>(address), &module);
  return module;
}

}  // namespace lumora::host
