#pragma once

#include <string>

#include "host/core/handle.h"
#include "host/core/object.h"

namespace designer {

using namespace lumora::host;

/// Keeps a package loaded, initialized and registered for as long as it lives.
class TLoadedPackage : TImmovable {
 public:
  /// Raises when the file is no package.
  explicit TLoadedPackage(const std::wstring& file);
  ~TLoadedPackage() { FFinalize(); }

 private:
  using TEntryPoint = void (*)();

  TEntryPoint Find(const char* name) const;

  TModuleHandle FModule;
  TEntryPoint FFinalize = nullptr;
};

}  // namespace designer
