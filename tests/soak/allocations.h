#pragma once

#include <cstddef>
#include <string>

namespace lumora::soak {

/// The blocks that the C runtime has handed out and not yet had back, and their bytes.
struct TAllocations {
  std::ptrdiff_t Blocks = 0;
  std::ptrdiff_t Bytes = 0;
};

/// A block or a bitmap of this size or more is taken for a fault: the images of all that lies on
/// the desktop are far smaller. (A control made larger than the desktop still has buffers of its
/// whole size: one of 16,000 x 16,000 pixels takes a gigabyte.)
constexpr std::size_t HugeBlock = std::size_t{1} << 30;

/// From now on, counts what the program and the DLLs it has loaded allocate through the C runtime.
void CountAllocations();
TAllocations LiveAllocations();

/// From now on, also keeps where each block is made until it is freed, so that one left over can
/// be traced to the code that made it.
void TraceNewBlocks();
void StopTracingBlocks();
/// The blocks made between the two that are still there: their sizes, and where each was made, as
/// "module+offset" frames for addr2line, innermost first.
std::string DescribeNewBlocks();

}  // namespace lumora::soak
