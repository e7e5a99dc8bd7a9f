/*
 * Has calls to user32's timer functions redirected to replacements that keep a table of the timers
 * now set. Each replacement calls the real function first, then updates the table by what that
 * call returned. TrackTimers must run before the counts and descriptions mean anything, as they
 * read only this table.
 */
#include "tests/support/tracking/timers.h"

#include "host/core/text.h"
#include "host/core/win32.h"
#include "tests/support/tracking/imports.h"
#include "tests/support/tracking/live_handles.h"

namespace lumora::test {
namespace {

// A timer is its window and its number; one of no window is the thread's, numbered by the system.
TLiveHandles<UINT_PTR, 4096> Timers;

decltype(&::SetTimer) RealSetTimer = nullptr;
decltype(&::SetCoalescableTimer) RealSetCoalescableTimer = nullptr;
decltype(&::KillTimer) RealKillTimer = nullptr;

/// Setting a timer again with the same window and number replaces it.
UINT_PTR Set(UINT_PTR timer, HWND window, const TFrames& frames) {
  // Zero means that the system set no timer, so there is nothing to record.
  if (!timer) return timer;
  Timers.Remove(timer, window);
  Timers.Add(timer, frames, window);
  return timer;
}

UINT_PTR WINAPI TrackedSetTimer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC procedure) {
  // The number recorded is the one returned, not `id`, which the system may ignore for a timer of
  // no window.
  return Set(RealSetTimer(window, id, elapse, procedure), window, Caller());
}

UINT_PTR WINAPI TrackedSetCoalescableTimer(HWND window, UINT_PTR id, UINT elapse,
                                           TIMERPROC procedure, ULONG delay) {
  return Set(RealSetCoalescableTimer(window, id, elapse, procedure, delay), window, Caller());
}

BOOL WINAPI TrackedKillTimer(HWND window, UINT_PTR id) {
  const BOOL done = RealKillTimer(window, id);
  // A kill that failed leaves the entry in place.
  if (done) Timers.Remove(id, window);
  return done;
}

}  // namespace

void TrackTimers() {
  const char* const user = "user32.dll";
  RealSetTimer = Procedure<decltype(RealSetTimer)>(user, "SetTimer");
  RealSetCoalescableTimer =
      Procedure<decltype(RealSetCoalescableTimer)>(user, "SetCoalescableTimer");
  RealKillTimer = Procedure<decltype(RealKillTimer)>(user, "KillTimer");
  // This comes last because a redirected call may arrive at once, and the replacements use the
  // real pointers unchecked.
  RedirectImportsEverywhere(
      user, {{"SetTimer", reinterpret_cast<void*>(&TrackedSetTimer)},
             {"SetCoalescableTimer", reinterpret_cast<void*>(&TrackedSetCoalescableTimer)},
             {"KillTimer", reinterpret_cast<void*>(&TrackedKillTimer)}});
}

// Windows drops a destroyed window's timers without a KillTimer call, so the replacements never
// see them end.
int CountTimers() {
  // A window's timers go with it.
  Timers.RemoveThoseOfGoneWindows();
  return Timers.Count();
}

unsigned TimersSet() { return Timers.Serial(); }

// Entries of gone windows are dropped in CountTimers, not here, so call that first. With no timers
// to tell of, the text is empty.
std::string DescribeTimers(unsigned since) {
  std::string text;
  Timers.ForEachSince(since, [&](const auto& timer) {
    text += "\n    timer " + std::to_string(timer.Value) +
            (timer.Window ? " of a window of class " + host::ToUtf8(timer.Class.data())
                          : std::string(" of the thread")) +
            ", set at" + Describe(timer.Frames);
  });
  return text;
}

}  // namespace lumora::test
