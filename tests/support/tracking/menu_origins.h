#pragma once

#include <bitset>
#include <string>

namespace lumora::test {

/// From now on, notes where the program, the package or the system's DLLs make each menu.
void TrackMenus();

/// Menu handles are indices into the table of windows and menus, which holds 32 K of them.
using TMenuSet = std::bitset<0x8000>;

/// The menus of the process: those that are live, and how many.
int CountMenus(TMenuSet* live = nullptr);
/// A count that grows with each menu made, to tell those made after a point.
unsigned MenusMade();
/// Each menu that is live and was not in `before`, or was made after `since`: its items, and where
/// it was made.
std::string DescribeNewMenus(const TMenuSet& before, unsigned since);

}  // namespace lumora::test
