#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace lumora::test {

/// From now on, follows what CountLeftovers counts, with where each thing was made: the blocks of
/// the C runtime, GDI objects, icons, windows, device contexts, timers, menus and kernel handles.
/// Call it once, before the program makes any of its own.
void FollowLeftovers();

/// The kinds that GetObjectType tells.
constexpr std::size_t GdiKinds = 15;

/// What the process holds that work must give back, at one moment, and marks that tell what was
/// made after it.
struct TLeftovers {
  int Windows = 0;
  int GdiObjects = 0;
  std::array<int, GdiKinds> GdiObjectsOfKind{};
  /// Device contexts taken from a window or the screen and not given back.
  int TakenDCs = 0;
  int Timers = 0;
  int Menus = 0;
  int KernelHandles = 0;
  /// What the program and its DLLs have allocated and not freed.
  std::ptrdiff_t HeapBlocks = 0;
  std::ptrdiff_t HeapBytes = 0;

  struct TMarks {
    unsigned GdiObjects = 0;
    unsigned Icons = 0;
    unsigned DCs = 0;
    unsigned Timers = 0;
    unsigned Menus = 0;
    unsigned KernelHandles = 0;
  } Made;
};

/// Counts them now, and keeps which are there, so that DescribeGrowth names each one made since.
/// Call it with no message waiting, so that no freed object is pinned.
TLeftovers TakeBaseline();
/// Counts them now; the same.
TLeftovers CountLeftovers();

/// Says what `now` holds more of than `baseline`, the last taken: how many more and, of each that
/// was made since, what it is and where it was made. Empty when nothing. The live bytes of the heap
/// count when they grow by more than `bytesSlack` in as many blocks.
std::string DescribeGrowth(const TLeftovers& baseline, const TLeftovers& now,
                           std::ptrdiff_t bytesSlack);

}  // namespace lumora::test
