#pragma once

#include <cstddef>
#include <string>

#include "tests/support/tracking/leftovers.h"

namespace lumora::soak {

/// What a run may leave behind.
struct TSoakLeftovers {
  /// Cover windows, and controls that are frozen.
  int Covers = 0;
  /// Engine slots that are animating, reserved, or still hold a play.
  int Slots = 0;
  /// Handles, timers and the heap.
  test::TLeftovers Held;
};

/// Counts them now, as test::TakeBaseline does. Call it with no message waiting, so that no freed
/// object is pinned.
TSoakLeftovers TakeSoakBaseline();
/// Counts them now.
TSoakLeftovers CountSoakLeftovers();

/// The live bytes may grow by this much from the last warm-up to the end of the run: what the
/// system's timing changes in what the same seed does leaves a little more or less in buffers that
/// have grown (half a kilobyte at most in 200 runs). A list that grows with every round is found
/// when it grows by more.
constexpr std::ptrdiff_t HeapBytesSlack = 16 << 10;

/// Says what `now` holds more of than `baseline`; empty when nothing.
std::string DescribeSoakGrowth(const TSoakLeftovers& baseline, const TSoakLeftovers& now);

}  // namespace lumora::soak
