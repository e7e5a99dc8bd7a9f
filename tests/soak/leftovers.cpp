#include "tests/soak/leftovers.h"

#include "tests/soak/allocations.h"

#include <array>
#include <set>

#include "engine/lu_bitmap/registry.h"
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

// How many GDI objects there are of each kind, first and last, to say which kinds the last count
// has more of.
constexpr std::size_t GdiKinds = OBJ_COLORSPACE + 1;
std::array<int, GdiKinds> FirstGdiObjects{};
std::array<int, GdiKinds> LastGdiObjects{};
bool Counted = false;
// The bitmaps there were first, so that each one made since can be told by its size, its depth,
// and the context it is selected into, which point at its owner.
std::set<ULONG> FirstBitmaps;
std::string NewBitmaps;

std::string DescribeBitmap(HGDIOBJ bitmap) {
  BITMAP info{};
  GetObjectW(bitmap, sizeof info, &info);
  std::string text = std::to_string(info.bmWidth) + "x" + std::to_string(info.bmHeight) + "x" +
                     std::to_string(info.bmBitsPixel);
  for (ULONG index = 32; index <= 0xFFFF; ++index) {
    const auto dc = static_cast<HDC>(ULongToHandle(index));
    if (GetObjectType(dc) != OBJ_MEMDC) continue;
    // A handle's high word is its generation; the scan knows only the index.
    if (LOWORD(HandleToULong(GetCurrentObject(dc, OBJ_BITMAP))) != HandleToULong(bitmap)) continue;
    text += FindBitmapByDC(dc) ? "(in a bitmap's own context)" : "(in a memory context)";
  }
  return text;
}

void CountGdiKinds(std::array<int, GdiKinds>& kinds) {
  kinds.fill(0);
  NewBitmaps.clear();
  for (ULONG index = 32; index <= 0xFFFF; ++index) {
    const DWORD kind = GetObjectType(ULongToHandle(index));
    if (kind != 0 && kind < GdiKinds) kinds[kind] += 1;
    if (kind != OBJ_BITMAP) continue;
    if (!Counted) {
      FirstBitmaps.insert(index);
    } else if (!FirstBitmaps.contains(index)) {
      NewBitmaps += (NewBitmaps.empty() ? "" : " ") + DescribeBitmap(ULongToHandle(index));
    }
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
  if (!NewBitmaps.empty()) text += "; new bitmaps " + NewBitmaps;
  return text;
}

void DescribeOne(std::string& text, const char* what, std::ptrdiff_t before, std::ptrdiff_t after) {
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
  CountGdiKinds(Counted ? LastGdiObjects : FirstGdiObjects);
  Counted = true;
  const TAllocations allocations = LiveAllocations();
  counts.HeapBlocks = allocations.Blocks;
  counts.HeapBytes = allocations.Bytes;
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
  }
  return text;
}

}  // namespace lumora::soak
