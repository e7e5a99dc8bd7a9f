#pragma once

#include <cstddef>

namespace lumora::soak {

/// The blocks that the C runtime has handed out and not yet had back, and their bytes.
struct TAllocations {
  std::ptrdiff_t Blocks = 0;
  std::ptrdiff_t Bytes = 0;
};

/// From now on, counts what the program and the DLLs it has loaded allocate through the C runtime.
void CountAllocations();
TAllocations LiveAllocations();

}  // namespace lumora::soak
