#include "tests/soak/leftovers.h"

#include <array>
#include <bitset>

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
  for (const TluMultiAniRec& slot : MultiAniArray) count += slot.Animating || slot.Reserved;
  return count;
}

// The heap is measured by walking every heap of the process and adding up its busy blocks. All
// the modules allocate through the C runtime's malloc, which takes its blocks from a heap of the
// process, and Wine's own USER and GDI keep their per-object data in the process heap as well:
// this sees every allocation, whichever module made it, without hooks in the code under test.
// Locking each heap keeps the other threads' allocations out of the count meanwhile.
void AddHeap(HANDLE heap, TLeftovers& counts) {
  if (!HeapLock(heap)) return;
  PROCESS_HEAP_ENTRY entry{};
  while (HeapWalk(heap, &entry)) {
    if (!(entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)) continue;
    counts.HeapBlocks += 1;
    counts.HeapBytes += entry.cbData;
  }
  HeapUnlock(heap);
}

void AddHeaps(TLeftovers& counts) {
  std::array<HANDLE, 256> heaps{};  // On the stack, so that counting allocates nothing.
  const DWORD count = GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data());
  for (DWORD index = 0; index < count && index < heaps.size(); ++index)
    AddHeap(heaps[index], counts);
}

// The GDI objects of the first count, to say which kinds the last one has more of. Static, so that
// it is not on the heap that is being counted.
std::bitset<0x10000> FirstGdiObjects;
bool Counted = false;

void NoteGdiObjects() {
  for (ULONG index = 32; index <= 0xFFFF; ++index) {
    FirstGdiObjects[index] = GetObjectType(ULongToHandle(index)) != 0;
  }
}

std::string DescribeNewGdiObjects() {
  static constexpr const char* Kinds[] = {"?",       "pen",     "brush",  "DC",       "meta DC",
                                          "palette", "font",    "bitmap", "region",   "metafile",
                                          "mem DC",  "ext pen", "enh DC", "enh meta", "colorspace"};
  std::string text;
  for (ULONG index = 32; index <= 0xFFFF; ++index) {
    const DWORD kind = GetObjectType(ULongToHandle(index));
    if (kind == 0 || FirstGdiObjects[index]) continue;
    text += std::string(text.empty() ? "" : ", ") + (kind < std::size(Kinds) ? Kinds[kind] : "?");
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
  counts.Covers = CountCoversUnder(GetDesktopWindow());
  counts.Slots = CountBusySlots();
  counts.Windows = test::CountWindows();
  counts.GdiObjects = test::CountGdiObjects();
  if (!std::exchange(Counted, true)) NoteGdiObjects();
  AddHeaps(counts);
  return counts;
}

std::string DescribeGrowth(const TLeftovers& baseline, const TLeftovers& now) {
  std::string text;
  DescribeOne(text, "covers", baseline.Covers, now.Covers);
  DescribeOne(text, "busy slots", baseline.Slots, now.Slots);
  DescribeOne(text, "windows", baseline.Windows, now.Windows);
  DescribeOne(text, "GDI objects", baseline.GdiObjects, now.GdiObjects);
  if (now.GdiObjects > baseline.GdiObjects) text += " new: " + DescribeNewGdiObjects();
  DescribeOne(text, "heap blocks", baseline.HeapBlocks, now.HeapBlocks);
  // A leaked object holds a block at least. A block that has only grown, as the table of a cache
  // does, is told of only beside that.
  if (now.HeapBlocks > baseline.HeapBlocks) {
    DescribeOne(text, "heap bytes", baseline.HeapBytes, now.HeapBytes);
  }
  return text;
}

}  // namespace lumora::soak
