#pragma once

// Reads the executable images in the process. Nothing here faults on memory that is no image.

#include <cstddef>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "host/core/win32.h"

namespace lumora::winapi {

struct TModule {
  HMODULE handle;
  std::wstring fileName;  ///< Without its folder.
};
using TDAModule = std::vector<TModule>;

/// The modules that are mapped in the process, by rising address.
TDAModule GetModuleList();

bool IsReadable(const void* address, std::size_t size);

/// The value at `address`, which need not be aligned; none if that memory cannot be read.
template <class T>
std::optional<T> Peek(const void* address) {
  if (!IsReadable(address, sizeof(T))) return std::nullopt;
  T value;
  std::memcpy(static_cast<void*>(&value), address, sizeof(T));
  return value;
}

/// Null unless `module` is an image for this process's kind of machine.
const IMAGE_NT_HEADERS* GetImageNtHeaders(HMODULE module);

/// The slots of the module's import address tables that hold `function`.
std::vector<void**> FindImportSlots(HMODULE module, const void* function);

/// The slot through which the code at `stub` jumps; null if it is no jump stub.
void** FindStubSlot(void* stub);

}  // namespace lumora::winapi
