#pragma once

#include <array>
#include <atomic>
#include <mutex>

#include "host/core/win32.h"
#include "tests/support/tracking/frames.h"

namespace lumora::test {

/// Handles of one kind that are live, each with when and where it was made, and the window that it
/// belongs to, if any. A table of fixed size, so that following handles allocates nothing.
template <class Handle, std::size_t Size>
class TLiveHandles {
 public:
  /// Takes the lock once: the thread library makes a lock's parts as it is first taken.
  TLiveHandles() { const std::lock_guard lock(FLock); }

  struct TEntry {
    Handle Value{};
    unsigned Serial = 0;
    TFrames Frames{};
    HWND Window = nullptr;
    std::array<wchar_t, 40> Class{};
  };

  /// False when there is no room.
  bool Add(Handle value, const TFrames& frames, HWND window = nullptr) {
    const std::lock_guard lock(FLock);
    for (TEntry& entry : FEntries) {
      if (entry.Serial) continue;
      entry = {value, ++FSerial, frames, window, {}};
      if (window) GetClassNameW(window, entry.Class.data(), static_cast<int>(entry.Class.size()));
      FCount += 1;
      return true;
    }
    return false;
  }

  /// Takes out the latest entry of the value, of any window.
  void Remove(Handle value) {
    RemoveLatest([&](const TEntry& entry) { return entry.Value == value; });
  }
  /// Takes out the entry of the value and the window.
  void Remove(Handle value, HWND window) {
    RemoveLatest(
        [&](const TEntry& entry) { return entry.Value == value && entry.Window == window; });
  }
  /// Takes out each entry whose window is gone.
  void RemoveThoseOfGoneWindows() {
    const std::lock_guard lock(FLock);
    for (TEntry& entry : FEntries) {
      if (entry.Serial && entry.Window && !IsWindow(entry.Window)) Clear(entry);
    }
  }

  /// Calls `describe` with each entry added after `since`.
  template <class Describe>
  void ForEachSince(unsigned since, Describe&& describe) {
    const std::lock_guard lock(FLock);
    for (const TEntry& entry : FEntries) {
      if (entry.Serial > since) describe(entry);
    }
  }

  int Count() const { return FCount; }
  /// A count that grows with each handle added, to tell those added after a point.
  unsigned Serial() const { return FSerial; }

 private:
  template <class Matches>
  void RemoveLatest(Matches&& matches) {
    const std::lock_guard lock(FLock);
    TEntry* latest = nullptr;
    for (TEntry& entry : FEntries) {
      if (entry.Serial && matches(entry) && (!latest || entry.Serial > latest->Serial)) {
        latest = &entry;
      }
    }
    if (latest) Clear(*latest);
  }

  void Clear(TEntry& entry) {
    entry = {};
    FCount -= 1;
  }

  std::array<TEntry, Size> FEntries{};
  std::atomic<unsigned> FSerial = 0;
  std::atomic<int> FCount = 0;
  std::mutex FLock;
};

}  // namespace lumora::test
