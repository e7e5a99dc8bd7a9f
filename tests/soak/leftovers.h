#pragma once

#include <cstddef>
#include <string>

namespace lumora::soak {

/// What a run may leave behind.
struct TLeftovers {
  /// Cover windows, and controls that are frozen.
  int Covers = 0;
  /// Engine slots that are animating, reserved, or still hold a play.
  int Slots = 0;
  int Windows = 0;
  int GdiObjects = 0;
  /// Device contexts taken from a window or the screen and not given back.
  int TakenDCs = 0;
  /// What the program and its DLLs have allocated and not freed.
  std::ptrdiff_t HeapBlocks = 0;
  std::ptrdiff_t HeapBytes = 0;
};

/// Counts them now. Call it with no message waiting, so that no freed object is pinned.
TLeftovers CountLeftovers();

/// The live bytes may grow by this much from the last warm-up to the end of the run: what the
/// system's timing changes in what the same seed does leaves a little more or less in buffers that
/// have grown (half a kilobyte at most in 200 runs). A list that grows with every round is found
/// when it grows by more.
constexpr std::ptrdiff_t HeapBytesSlack = 16 << 10;

/// Says what `now` holds more of than `baseline`; empty when nothing.
std::string DescribeGrowth(const TLeftovers& baseline, const TLeftovers& now);

}  // namespace lumora::soak
