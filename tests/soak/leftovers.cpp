#include "tests/soak/leftovers.h"

#include "tests/soak/allocations.h"
#include "tests/soak/gdi_origins.h"

#include <array>
#include <set>

#include "engine/lu_bitmap/registry.h"
#include "engine/lu_effect/multi_animation.h"
#include "engine/lu_freeze.h"

#include "host/core/class_info.h"
#include "host/core/text.h"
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
constexpr const char* KindNames[GdiKinds] = {"?",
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
// The objects there were first, so that each one made since can be told by where it was made and,
// for a bitmap, by its size, its depth and the context it is selected into.
std::set<ULONG> FirstObjects;
unsigned FirstIcons = 0;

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

std::string DescribeFont(HGDIOBJ font) {
  LOGFONTW info{};
  GetObjectW(font, sizeof info, &info);
  return " " + host::ToUtf8(info.lfFaceName) + " " + std::to_string(info.lfHeight) + " weighing " +
         std::to_string(info.lfWeight);
}

/// Counts without allocating once the first bitmaps are known, so that the last count of the heap
/// sees only what the run left.
void CountGdiKinds(std::array<int, GdiKinds>& kinds) {
  kinds.fill(0);
  for (ULONG index = 32; index <= 0xFFFF; ++index) {
    const DWORD kind = GetObjectType(ULongToHandle(index));
    if (kind != 0 && kind < GdiKinds) kinds[kind] += 1;
    if (kind != 0 && !Counted) FirstObjects.insert(index);
  }
  if (!Counted) FirstIcons = IconsMade();
}

std::string DescribeNewObjects() {
  static constexpr std::size_t Most = 40;
  std::string text;
  std::size_t count = 0;
  for (ULONG index = 32; index <= 0xFFFF && count < Most; ++index) {
    const HGDIOBJ object = ULongToHandle(index);
    const DWORD kind = GetObjectType(object);
    if (kind == 0 || kind >= GdiKinds || FirstObjects.contains(index)) continue;
    if (LastGdiObjects[kind] <= FirstGdiObjects[kind]) continue;
    text += "\n    " + std::string(KindNames[kind]) +
            (kind == OBJ_BITMAP ? " " + DescribeBitmap(object) : "") +
            (kind == OBJ_FONT ? DescribeFont(object) : "") + DescribeOrigin(object);
    ++count;
  }
  if (const std::string icons = DescribeLiveIcons(FirstIcons); !icons.empty()) {
    text += "\n    icons and cursors: " + icons;
  }
  return text;
}

std::string DescribeNewGdiObjects() {
  std::string text;
  for (std::size_t kind = 1; kind < GdiKinds; ++kind) {
    const int more = LastGdiObjects[kind] - FirstGdiObjects[kind];
    if (more > 0) text += (text.empty() ? "" : ", ") + std::to_string(more) + " " + KindNames[kind];
  }
  text += DescribeNewObjects();
  return text;
}

/// Each window of this thread: its class, its control's class and name, and whether it shows.
void DescribeWindowsUnder(HWND parent, std::string& text) {
  for (HWND window = nullptr; (window = FindWindowExW(parent, window, nullptr, nullptr));) {
    if (GetWindowThreadProcessId(window, nullptr) != GetCurrentThreadId()) continue;
    wchar_t name[128] = L"";
    GetClassNameW(window, name, 128);
    text += "\n    window of class " + host::ToUtf8(name);
    if (host::TControl* const control = host::FindControl(window)) {
      text += " for " + host::ToUtf8(control->ClassType().GetName()) + " '" +
              host::ToUtf8(control->GetName()) + "'";
    }
    text += IsWindowVisible(window) ? ", shown," : ", hidden,";
    text += DescribeWindowOrigin(window);
    DescribeWindowsUnder(window, text);
  }
}

/// The windows that the system keeps on this thread for a while, or for good, which the run may
/// leave once more or once less than the warm-ups did.
int CountSystemWindows() {
  int count = 0;
  for (HWND window = nullptr; (window = FindWindowExW(HWND_MESSAGE, window, nullptr, nullptr));) {
    count += GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId() &&
             IsCursorClipWindow(window);
  }
  return count;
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
  counts.Windows = test::CountWindows() - CountSystemWindows();
  counts.GdiObjects = test::CountGdiObjects();
  counts.TakenDCs = CountTakenDCs();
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
  if (now.Windows > baseline.Windows) {
    DescribeWindowsUnder(GetDesktopWindow(), text);
    DescribeWindowsUnder(HWND_MESSAGE, text);
  }
  DescribeOne(text, "GDI objects", baseline.GdiObjects, now.GdiObjects);
  if (now.GdiObjects > baseline.GdiObjects) text += " (more " + DescribeNewGdiObjects() + ")";
  // Neither the package nor the system keeps one: each taken since the start must be back.
  if (now.TakenDCs > 0) {
    text += (text.empty() ? "" : ", ") + std::to_string(now.TakenDCs) +
            " device contexts taken and not given back" + DescribeTakenDCs(0);
  }
  DescribeOne(text, "heap blocks", baseline.HeapBlocks, now.HeapBlocks);
  // A leaked object holds a block at least; a list that only grows holds more bytes in as many.
  const bool grown = now.HeapBytes - baseline.HeapBytes > HeapBytesSlack;
  if (grown) DescribeOne(text, "heap bytes", baseline.HeapBytes, now.HeapBytes);
  if (grown || now.HeapBlocks > baseline.HeapBlocks) text += DescribeNewBlocks();
  return text;
}

}  // namespace lumora::soak
