#include "engine/lu_winapi/binding.h"

#include <string>

namespace lumora::winapi {

host::TModuleHandle LoadSystemLibrary(const wchar_t* name) {
  // A full path, because the systems that lack these libraries lack the loader's search flags too.
  std::wstring path(MAX_PATH, L'\0');
  const UINT length = GetSystemDirectoryW(path.data(), MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return {};
  path.resize(length);
  path.append(1, L'\\').append(name);
  return host::TModuleHandle(LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
}

}  // namespace lumora::winapi
