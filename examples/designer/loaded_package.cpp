/*
 * Loads a package DLL and runs its entry points in order: Initialize, then Register, and Finalize
 * on destruction.
 */
#include "examples/designer/loaded_package.h"

#include "host/core/exceptions.h"
#include "host/core/text.h"

namespace designer {

TLoadedPackage::TLoadedPackage(const std::wstring& file) : FModule(LoadLibraryW(file.c_str())) {
  if (!FModule) throw Exception(L"Cannot load " + file);
  // All three are looked up before the first is called, so a module that lacks one is refused
  // before its Initialize has run.
  const TEntryPoint initialize = Find("Initialize");
  const TEntryPoint registerAll = Find("Register");
  FFinalize = Find("Finalize");
  initialize();
  registerAll();
}

TLoadedPackage::TEntryPoint TLoadedPackage::Find(const char* name) const {
  const FARPROC address = GetProcAddress(FModule.Get(), name);
  if (!address) throw Exception(L"The package does not export " + FromUtf8(name));
  return reinterpret_cast<TEntryPoint>(address);
}

}  // namespace designer
