#pragma once

#include "engine/api.h"

extern "C" {

/// Starts the package's units. Call it before anything else; calls may nest.
LU_API void Initialize();
/// Undoes one Initialize; the last one shuts the units down.
LU_API void Finalize();
}

namespace lumora {

/// Keeps the package initialized for as long as it lives.
class TPackageScope {
 public:
  TPackageScope() { Initialize(); }
  TPackageScope(const TPackageScope&) = delete;
  TPackageScope& operator=(const TPackageScope&) = delete;
  ~TPackageScope() { Finalize(); }
};

}  // namespace lumora
