#pragma once

#include <bitset>
#include <string>

namespace lumora::test {

/// From now on, notes where the program, the package or the system's DLLs open or make each kernel
/// object: an event, a file, a key, a thread, a section.
void TrackKernelHandles();

/// The kernel handles that the process holds, by value divided by 4, up to 0x10000.
using TKernelHandleSet = std::bitset<0x4000>;

/// The kernel handles of the process: those it holds, and how many. GetProcessHandleCount answers
/// 0 in Wine, which lists them all when asked for the system's.
int CountKernelHandles(TKernelHandleSet* held = nullptr);
/// A count that grows with each handle opened, to tell those opened after a point.
unsigned KernelHandlesOpened();
/// Each handle that is held and was not in `before`, or was opened after `since`: its kind, its
/// name, and where it was opened.
std::string DescribeNewKernelHandles(const TKernelHandleSet& before, unsigned since);

}  // namespace lumora::test
