#pragma once

// The table of the live blocks of the C runtime behind allocations.h, with the size of each and the
// place where it was made. Fixed in size, so that following blocks allocates nothing; any thread
// may allocate.

#include <cstddef>
#include <string>

#include "tests/support/tracking/allocations.h"
#include "tests/support/tracking/frames.h"

namespace lumora::test {

/// Adds a block of `bytes` made at `frames`, which are empty where it was not traced. A block that
/// is `kept` is live but not counted. An address that is there already was freed by a call that
/// was not followed, and its block goes.
void AddLiveBlock(void* block, std::size_t bytes, const TFrames& frames, bool kept);
/// Takes the block out; false if it was not there. Once the table has filled up, a block may be
/// live without being there, and is taken for one that was.
bool RemoveLiveBlock(const void* block);
/// Takes every block for live from now on, as when those made before could not be listed.
void JudgeNoFrees();

/// The live blocks that count, and their bytes.
TAllocations CountedBlocks();

/// What is known of a block that is not live: where it was made, if it was freed lately.
std::string DescribeFreedBlock(const void* block);

/// Keeps how many blocks and bytes were live from each place, for DescribeGrownPlaces.
void MarkPlaces();
/// The places whose live blocks have grown since MarkPlaces, in blocks or in bytes, those of the
/// most bytes first: how many there are, how many more, and the frames of the place.
std::string DescribeGrownPlaces();

}  // namespace lumora::test
