#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace lumora::test {

/// The blocks that the C runtime has handed out and not yet had back, and their bytes.
struct TAllocations {
  std::ptrdiff_t Blocks = 0;
  std::ptrdiff_t Bytes = 0;
};

/// A block or a bitmap of this size or more is taken for a fault: the images of all that lies on
/// the desktop are far smaller. (A control made larger than the desktop still has buffers of its
/// whole size: one of 16,000 x 16,000 pixels takes a gigabyte.)
constexpr std::size_t HugeBlock = std::size_t{1} << 30;

/// From now on, counts what the program and the DLLs it has loaded allocate through the C runtime,
/// but for what a static object makes as it is first initialised, which it keeps for good.
void CountAllocations();
TAllocations LiveAllocations();

/// From now on, also keeps where each block is made until it is freed, so that one left over can
/// be traced to the code that made it.
void TraceNewBlocks();
void StopTracingBlocks();
/// Keeps how many blocks are live from each place that made them, for DescribeGrownBlocks.
void MarkBlocks();
/// The places whose live blocks have grown since MarkBlocks, in blocks or in bytes, those of the
/// most bytes first: how many blocks and bytes there are, how many more, and where, as
/// "module+offset" frames for addr2line, innermost first. Blocks made while not tracing are one
/// place.
std::string DescribeGrownBlocks();

}  // namespace lumora::test
