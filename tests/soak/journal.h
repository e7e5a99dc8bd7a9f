#pragma once

// What the soak has done lately, and how it fails: with the seed, the step and the last actions,
// so that `./run soak STEPS SEED` repeats it.

#include <cstddef>
#include <cstdint>
#include <string>

namespace lumora::soak {

/// Says which run this is, for the reports.
void BeginRun(std::uint64_t seed, int steps);
/// Marks the start and the end of a step. The watchdog counts a hang from the last end.
void BeginStep(int step);
void EndStep();
/// Writes an action down, with the memory in use when it began, indented by how deep in
/// handlers it runs.
void Note(int depth, const std::string& action);

/// Prints the reason, the seed, the step and the recent actions, and ends the process with 1.
[[noreturn]] void Fail(const std::string& reason);

/// Has a crash, an abort, a step that takes longer than `limitMs`, or more memory in use than
/// `memoryLimit` bytes fail the run.
void WatchRun(unsigned limitMs, std::size_t memoryLimit);
/// Ends the watching; the run is over.
void StopWatching();

}  // namespace lumora::soak
