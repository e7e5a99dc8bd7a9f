#include "tests/soak/leftovers.h"

#include <malloc.h>

#include <array>

#include <utility>
#include "engine/lu_effect/multi_animation.h"
#include "engine/lu_freeze.h"

#include "host/core/win32.h"
#include "host/ui/win_control.h"
#include "tests/support/handle_counts.h"

namespace lumora::soak {
namespace {

int CountCoversUnder(HWND parent) {
  int count = 0;
  for (HWND window = nullptr; (window = FindWindowExW(parent, window, nullptr, nullptr));) {
    if (GetWindowThreadProcessId(window, nullptr) != GetCurrentThreadId()) continue;
    count += host::Is<TluLockControl>(host::FindControl(window)) + CountCoversUnder(window);
  }
  return count;
}

int CountBusySlots() {
  int count = 0;
  for (const TluMultiAniRec& slot : MultiAniArray)
    count += slot.Animating || slot.Reserved || slot.Play;
  return count;
}

// The heap is measured by walking the C runtime's heap and adding up its busy blocks. Every module
// of the package, and the C++ library that they share, allocates through that runtime's malloc,
// so this sees each object that any of them makes, without hooks in the code under test. The
// system's own heaps are left out: Wine keeps caches there that grow with use, such as the glyphs
// of each font, and those are no leak. What the system holds for a window or a GDI object is
// counted apart. Locking the heap keeps the other threads' allocations out of the count.
// How many blocks there are of each size, first and last, to say what sizes the last one has more
// of. Static, so that they are not on the heap that is being counted.
constexpr std::size_t Sizes = 1 << 16;
std::array<int, Sizes> FirstBlocks{};
std::array<int, Sizes> LastBlocks{};

void AddHeap(TLeftovers& counts, std::array<int, Sizes>& sizes) {
  const auto heap = reinterpret_cast<HANDLE>(_get_heap_handle());
  if (!HeapLock(heap)) return;
  sizes.fill(0);
  PROCESS_HEAP_ENTRY entry{};
  while (HeapWalk(heap, &entry)) {
    if (!(entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)) continue;
    counts.HeapBlocks += 1;
    counts.HeapBytes += entry.cbData;
    sizes[std::min<std::size_t>(entry.cbData, Sizes - 1)] += 1;
  }
  HeapUnlock(heap);
}

std::string DescribeNewBlocks() {
  std::string text;
  for (std::size_t size = 0; size < Sizes; ++size) {
    const int more = LastBlocks[size] - FirstBlocks[size];
    if (more <= 0) continue;
    text += (text.empty() ? "" : ", ") + std::to_string(more) + " x " + std::to_string(size);
  }
  return text;
}

// How many GDI objects there are of each kind, first and last, to say which kinds the last count
// has more of.
constexpr std::size_t GdiKinds = OBJ_COLORSPACE + 1;
std::array<int, GdiKinds> FirstGdiObjects{};
std::array<int, GdiKinds> LastGdiObjects{};
bool Counted = false;

void CountGdiKinds(std::array<int, GdiKinds>& kinds) {
  kinds.fill(0);
  for (ULONG index = 32; index <= 0xFFFF; ++index) {
    const DWORD kind = GetObjectType(ULongToHandle(index));
    if (kind != 0 && kind < GdiKinds) kinds[kind] += 1;
  }
}

std::string DescribeNewGdiObjects() {
  static constexpr const char* Names[GdiKinds] = {"?",
                                                  "pens",
                                                  "brushes",
                                                  "DCs",
                                                  "metafile DCs",
                                                  "palettes",
                                                  "fonts",
                                                  "bitmaps",
                                                  "regions",
                                                  "metafiles",
                                                  "memory DCs",
                                                  "extended pens",
                                                  "enhanced metafile DCs",
                                                  "enhanced metafiles",
                                                  "colour spaces"};
  std::string text;
  for (std::size_t kind = 1; kind < GdiKinds; ++kind) {
    const int more = LastGdiObjects[kind] - FirstGdiObjects[kind];
    if (more > 0) text += (text.empty() ? "" : ", ") + std::to_string(more) + " " + Names[kind];
  }
  return text;
}

void DescribeOne(std::string& text, const char* what, std::size_t before, std::size_t after) {
  if (after <= before) return;
  if (!text.empty()) text += ", ";
  text += std::to_string(after - before) + " " + what + " (" + std::to_string(before) +
          " before, " + std::to_string(after) + " after)";
}

}  // namespace

TLeftovers CountLeftovers() {
  TLeftovers counts;
  counts.Covers = CountCoversUnder(GetDesktopWindow()) + static_cast<int>(FreezeList.size());
  counts.Slots = CountBusySlots();
  counts.Windows = test::CountWindows();
  counts.GdiObjects = test::CountGdiObjects();
  const bool first = !std::exchange(Counted, true);
  CountGdiKinds(first ? FirstGdiObjects : LastGdiObjects);
  AddHeap(counts, first ? FirstBlocks : LastBlocks);
  return counts;
}

std::string DescribeGrowth(const TLeftovers& baseline, const TLeftovers& now) {
  std::string text;
  DescribeOne(text, "covers or freezes", baseline.Covers, now.Covers);
  DescribeOne(text, "busy slots", baseline.Slots, now.Slots);
  DescribeOne(text, "windows", baseline.Windows, now.Windows);
  DescribeOne(text, "GDI objects", baseline.GdiObjects, now.GdiObjects);
  if (now.GdiObjects > baseline.GdiObjects) text += " (more " + DescribeNewGdiObjects() + ")";
  DescribeOne(text, "heap blocks", baseline.HeapBlocks, now.HeapBlocks);
  // A leaked object holds a block at least. A block that has only grown, as the table of a cache
  // does, is told of only beside that.
  if (now.HeapBlocks > baseline.HeapBlocks) {
    DescribeOne(text, "heap bytes", baseline.HeapBytes, now.HeapBytes);
    text += "; more blocks of the sizes " + DescribeNewBlocks();
  }
  return text;
}

}  // namespace lumora::soak
