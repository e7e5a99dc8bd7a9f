/*
 * Counts the windows, GDI objects, timers, menus, kernel handles and heap blocks that exist at two
 * points, and puts into words what grew between them. Tracing has to be on before the baseline, or
 * what is made has no origin to show. Taking a baseline also fills the tables below, which a later
 * count leaves alone and the description reads to tell new objects from old. They hold one
 * baseline at a time, so a description fits only the last one taken. Windows are looked up on the
 * calling thread, so these steps belong on the same thread.
 */
#include "tests/support/tracking/leftovers.h"

#include <algorithm>
#include <bitset>
#include <string>
#include <utility>
#include <vector>

#include "host/core/class_info.h"
#include "host/core/text.h"
#include "host/core/win32.h"
#include "host/ui/win_control.h"
#include "tests/support/handle_counts.h"
#include "tests/support/tracking/allocations.h"
#include "tests/support/tracking/gdi_origins.h"
#include "tests/support/tracking/kernel_handles.h"
#include "tests/support/tracking/menu_origins.h"
#include "tests/support/tracking/timers.h"

namespace lumora::test {
namespace {

// What there was at the last baseline, in tables of fixed size, so that counting allocates nothing
// and the count of the heap that follows sees only what the work left.
std::bitset<0x10000> GdiObjectsBefore;
std::array<HWND, 8192> WindowsBefore{};
std::size_t WindowsBeforeCount = 0;
TMenuSet MenusBefore;
TKernelHandleSet KernelHandlesBefore;

// Indexed by what GetObjectType returns, from OBJ_PEN at 1 to OBJ_COLORSPACE at 14. It returns 0
// for no object, so the first entry only keeps the others in place.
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

// Finds objects by trying each index as a handle, since GetObjectType answers 0 where there is
// none. A baseline writes the bit of each index tried, set or clear, so that no mark of the
// baseline before survives.
void CountGdiKinds(std::array<int, GdiKinds>& kinds, bool baseline) {
  kinds.fill(0);
  for (ULONG index = 32; index <= 0xFFFF; ++index) {
    const DWORD kind = GetObjectType(ULongToHandle(index));
    if (kind != 0 && kind < GdiKinds) kinds[kind] += 1;
    if (baseline) GdiObjectsBefore.set(index, kind != 0);
  }
}

std::string DescribeBitmap(HGDIOBJ bitmap) {
  BITMAP info{};
  GetObjectW(bitmap, sizeof info, &info);
  // Width, height and bits per pixel, such as 16x16x32; all zeros if GetObjectW fails, as the
  // structure starts cleared.
  std::string text = std::to_string(info.bmWidth) + "x" + std::to_string(info.bmHeight) + "x" +
                     std::to_string(info.bmBitsPixel);
  for (ULONG index = 32; index <= 0xFFFF; ++index) {
    const auto dc = static_cast<HDC>(ULongToHandle(index));
    // A bitmap can be selected into memory contexts only.
    if (GetObjectType(dc) != OBJ_MEMDC) continue;
    // A handle's high word is its generation; the scan knows only the index.
    if (LOWORD(HandleToULong(GetCurrentObject(dc, OBJ_BITMAP))) != HandleToULong(bitmap)) continue;
    text += "(in a memory context)";
  }
  return text;
}

std::string DescribeFont(HGDIOBJ font) {
  LOGFONTW info{};
  GetObjectW(font, sizeof info, &info);
  return " " + host::ToUtf8(info.lfFaceName) + " " + std::to_string(info.lfHeight) + " weighing " +
         std::to_string(info.lfWeight);
}

/// A pen or a brush that is selected into a context says which.
std::string DescribeSelection(HGDIOBJ object, DWORD kind) {
  // An extended pen is asked for as OBJ_PEN too, since a context has one current pen of either
  // sort.
  const UINT current = kind == OBJ_BRUSH ? OBJ_BRUSH : OBJ_PEN;
  for (ULONG index = 32; index <= 0xFFFF; ++index) {
    const auto dc = static_cast<HDC>(ULongToHandle(index));
    const DWORD dcKind = GetObjectType(dc);
    if (dcKind != OBJ_MEMDC && dcKind != OBJ_DC) continue;
    if (LOWORD(HandleToULong(GetCurrentObject(dc, current))) != HandleToULong(object)) continue;
    return dcKind == OBJ_MEMDC ? " (selected into a memory context)"
                               : " (selected into a window's context)";
  }
  return "";
}

// The text serves as the key by which like objects are grouped, so it leaves out the handle's
// value, which would make each line unique. The kind must be below GdiKinds, which the caller
// checks.
std::string DescribeGdiObject(HGDIOBJ object, DWORD kind) {
  return std::string(KindNames[kind]) + (kind == OBJ_BITMAP ? " " + DescribeBitmap(object) : "") +
         (kind == OBJ_FONT ? DescribeFont(object) : "") +
         (kind == OBJ_PEN || kind == OBJ_EXTPEN || kind == OBJ_BRUSH
              ? DescribeSelection(object, kind)
              : "") +
         DescribeOrigin(object);
}

/// Each GDI object of a kind that grew that was not there before, or was made again, the same ones
/// together.
std::string DescribeNewGdiObjects(const TLeftovers& baseline, const TLeftovers& now) {
  static constexpr std::size_t Most = 40;
  std::string text;
  for (std::size_t kind = 1; kind < GdiKinds; ++kind) {
    const int more = now.GdiObjectsOfKind[kind] - baseline.GdiObjectsOfKind[kind];
    if (more > 0) text += (text.empty() ? "" : ", ") + std::to_string(more) + " " + KindNames[kind];
  }
  std::vector<std::pair<std::string, int>> objects;
  for (ULONG index = 32; index <= 0xFFFF; ++index) {
    const HGDIOBJ object = ULongToHandle(index);
    const DWORD kind = GetObjectType(object);
    if (kind == 0 || kind >= GdiKinds) continue;
    // An index in use at the baseline may since have been freed and given to a new object. The
    // mark alone would hide that one, so the serial of its making decides.
    if (GdiObjectsBefore[index] && !MadeSince(object, baseline.Made.GdiObjects)) continue;
    // With 5 fonts before and 5 now, a font that was merely replaced is not listed, even though it
    // is new.
    if (now.GdiObjectsOfKind[kind] <= baseline.GdiObjectsOfKind[kind]) continue;
    const std::string line = DescribeGdiObject(object, kind);
    const auto same = std::ranges::find(objects, line, &std::pair<std::string, int>::first);
    if (same != objects.end()) {
      same->second += 1;
    } else if (objects.size() < Most) {
      objects.emplace_back(line, 1);
    }
  }
  for (const auto& [line, count] : objects) {
    text += "\n    " + (count > 1 ? std::to_string(count) + " " : std::string()) + line;
  }
  // Icons and cursors are not kinds that GetObjectType knows, yet they hold bitmaps, so they are
  // listed apart to explain bitmaps that grew.
  if (const std::string icons = DescribeLiveIcons(baseline.Made.Icons); !icons.empty()) {
    text += "\n    icons and cursors: " + icons;
  }
  return text;
}

/// Calls `take` with each window of this thread, parents before their children.
template <class Take>
void ForEachWindowUnder(HWND parent, Take&& take) {
  // Each search resumes after the window found last, and ends when no sibling is left.
  for (HWND window = nullptr; (window = FindWindowExW(parent, window, nullptr, nullptr));) {
    if (GetWindowThreadProcessId(window, nullptr) != GetCurrentThreadId()) continue;
    // The answer of `take` decides whether the children are visited. A window of another thread is
    // passed over above, together with all below it.
    if (take(window)) ForEachWindowUnder(window, take);
  }
}

void NoteWindowsBefore() {
  WindowsBeforeCount = 0;
  // Message-only windows are not found under the desktop, so they need a root of their own.
  for (const HWND root : {GetDesktopWindow(), HWND_MESSAGE}) {
    ForEachWindowUnder(root, [](HWND window) {
      // Windows past the table's end are not noted, and WasThere answers false for them.
      if (WindowsBeforeCount < WindowsBefore.size()) WindowsBefore[WindowsBeforeCount++] = window;
      return true;
    });
  }
}

bool WasThere(HWND window) {
  const auto end = WindowsBefore.begin() + static_cast<std::ptrdiff_t>(WindowsBeforeCount);
  return std::find(WindowsBefore.begin(), end, window) != end;
}

/// The windows that the system keeps on this thread for a while, or as long as it has others, which
/// work may leave once more or once less than the last.
bool IsSystemWindow(HWND window) { return IsCursorClipWindow(window) || IsImeWindow(window); }

/// Each window of this thread that was not there before: its class, its control's class and name,
/// whether it shows, and where it was made. Its children go with it.
std::string DescribeNewWindows() {
  std::string text;
  for (const HWND root : {GetDesktopWindow(), HWND_MESSAGE}) {
    ForEachWindowUnder(root, [&](HWND window) {
      // Going on below a known window finds a new child of an old parent.
      if (WasThere(window) || IsSystemWindow(window)) return true;
      wchar_t name[128] = L"";
      GetClassNameW(window, name, 128);
      text += "\n    window of class " + host::ToUtf8(name);
      // A window that belongs to no control is described by its class alone.
      if (host::TControl* const control = host::FindControl(window)) {
        text += " for " + host::ToUtf8(control->ClassType().GetName()) + " '" +
                host::ToUtf8(control->GetName()) + "'";
      }
      text += IsWindowVisible(window) ? ", shown," : ", hidden,";
      text += DescribeWindowOrigin(window);
      return false;
    });
  }
  return text;
}

int CountSystemWindows() {
  int count = 0;
  for (const HWND root : {GetDesktopWindow(), HWND_MESSAGE}) {
    ForEachWindowUnder(root, [&](HWND window) {
      count += IsSystemWindow(window);
      return true;
    });
  }
  return count;
}

// Adds nothing unless the count grew. From 5 windows to 8 it adds "3 windows (5 before, 8 after)",
// after a comma if there is text already.
void DescribeOne(std::string& text, const char* what, std::ptrdiff_t before, std::ptrdiff_t after) {
  if (after <= before) return;
  if (!text.empty()) text += ", ";
  text += std::to_string(after - before) + " " + what + " (" + std::to_string(before) +
          " before, " + std::to_string(after) + " after)";
}

TLeftovers Count(bool baseline) {
  TLeftovers counts;
  // Serials as they stand now, against which later ones are compared: if 100 handles had been
  // opened, one with serial 101 is new.
  counts.Made = {GdiObjectsMade(), IconsMade(), DCsTaken(),
                 TimersSet(),      MenusMade(), KernelHandlesOpened()};
  if (baseline) NoteWindowsBefore();
  // Taking the system's windows off keeps their comings and goings from passing for growth or
  // hiding it.
  counts.Windows = CountWindows() - CountSystemWindows();
  counts.GdiObjects = CountGdiObjects();
  CountGdiKinds(counts.GdiObjectsOfKind, baseline);
  counts.TakenDCs = CountTakenDCs();
  counts.Timers = CountTimers();
  counts.Menus = CountMenus(baseline ? &MenusBefore : nullptr);
  counts.KernelHandles = CountKernelHandles(baseline ? &KernelHandlesBefore : nullptr);
  // The heap comes last, after the other counts have done their work, and its blocks are marked
  // just before they are counted.
  if (baseline) MarkBlocks();
  const TAllocations allocations = LiveAllocations();
  counts.HeapBlocks = allocations.Blocks;
  counts.HeapBytes = allocations.Bytes;
  return counts;
}

}  // namespace

// Call this before the first baseline. A kernel handle opened earlier has no frames noted, and is
// described as opened where no call was traced.
void FollowLeftovers() {
  CountAllocations();
  TrackGdiOrigins();
  TrackTimers();
  TrackMenus();
  TrackKernelHandles();
}

TLeftovers TakeBaseline() { return Count(true); }

// Leaves the tables of the baseline as they are, so several counts can be compared with the same
// one.
TLeftovers CountLeftovers() { return Count(false); }

// Returns an empty text if nothing grew. Only net growth shows: a timer set in place of one that
// ended leaves the count equal and goes unmentioned. The details of a kind are looked up among
// what exists at the time of this call, so call it before anything else is made or freed.
std::string DescribeGrowth(const TLeftovers& baseline, const TLeftovers& now,
                           std::ptrdiff_t bytesSlack) {
  // First, so that the text that follows is not among them.
  const bool heapGrown =
      now.HeapBlocks > baseline.HeapBlocks || now.HeapBytes - baseline.HeapBytes > bytesSlack;
  const std::string heap = heapGrown ? DescribeGrownBlocks() : "";
  std::string text;
  DescribeOne(text, "windows", baseline.Windows, now.Windows);
  if (now.Windows > baseline.Windows) text += DescribeNewWindows();
  DescribeOne(text, "GDI objects", baseline.GdiObjects, now.GdiObjects);
  if (now.GdiObjects > baseline.GdiObjects) {
    text += " (more " + DescribeNewGdiObjects(baseline, now) + ")";
  }
  DescribeOne(text, "device contexts taken and not given back", baseline.TakenDCs, now.TakenDCs);
  if (now.TakenDCs > baseline.TakenDCs) text += DescribeTakenDCs(baseline.Made.DCs);
  DescribeOne(text, "timers", baseline.Timers, now.Timers);
  if (now.Timers > baseline.Timers) text += DescribeTimers(baseline.Made.Timers);
  DescribeOne(text, "menus", baseline.Menus, now.Menus);
  if (now.Menus > baseline.Menus) text += DescribeNewMenus(MenusBefore, baseline.Made.Menus);
  DescribeOne(text, "kernel handles", baseline.KernelHandles, now.KernelHandles);
  if (now.KernelHandles > baseline.KernelHandles) {
    text += DescribeNewKernelHandles(KernelHandlesBefore, baseline.Made.KernelHandles);
  }
  DescribeOne(text, "heap blocks", baseline.HeapBlocks, now.HeapBlocks);
  // A leaked object holds a block at least; a list that only grows holds more bytes in as many.
  if (now.HeapBytes - baseline.HeapBytes > bytesSlack) {
    DescribeOne(text, "heap bytes", baseline.HeapBytes, now.HeapBytes);
  }
  return text + heap;
}

}  // namespace lumora::test
