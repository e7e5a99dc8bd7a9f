#pragma once

#include <string>

namespace lumora::test {

/// From now on, follows each timer that the program, the package or the system's DLLs set through
/// SetTimer, with where it was set, until it is killed or its window goes.
void TrackTimers();

/// The timers that are set.
int CountTimers();
/// A count that grows with each timer set, to tell those set after a point.
unsigned TimersSet();
/// Each timer set after `since` that is still set: its window, and where it was set.
std::string DescribeTimers(unsigned since);

}  // namespace lumora::test
