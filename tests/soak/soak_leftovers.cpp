/*
 * Counts what the engine still holds on to, adds the handles and heap that the test support
 * counts, and words the growth between two such counts. Baseline and final count share
 * CountEngine, so they differ only in how the held part is taken.
 */
#include "tests/soak/soak_leftovers.h"

#include "engine/lu_effect/multi_animation.h"
#include "engine/lu_freeze.h"
#include "host/core/class_info.h"
#include "host/core/win32.h"
#include "host/ui/win_control.h"

namespace lumora::soak {
namespace {

// Walks the whole window tree, as a cover may lie at any depth. Windows of other threads are
// skipped with all their children.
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
  // A slot that is both animating and reserved counts once.
  for (const TluMultiAniRec& slot : MultiAniArray)
    count += slot.Animating || slot.Reserved || slot.Play;
  return count;
}

TSoakLeftovers CountEngine(test::TLeftovers held) {
  return {CountCoversUnder(GetDesktopWindow()) + static_cast<int>(FreezeList.size()),
          CountBusySlots(), held};
}

void DescribeOne(std::string& text, const char* what, int before, int after) {
  // A drop is no leftover and stays unmentioned. From 2 to 5 busy slots gives "3 busy slots (2
  // before, 5 after), ".
  if (after <= before) return;
  text += std::to_string(after - before) + " " + what + " (" + std::to_string(before) +
          " before, " + std::to_string(after) + " after), ";
}

}  // namespace

TSoakLeftovers TakeSoakBaseline() { return CountEngine(test::TakeBaseline()); }

TSoakLeftovers CountSoakLeftovers() { return CountEngine(test::CountLeftovers()); }

std::string DescribeSoakGrowth(const TSoakLeftovers& baseline, const TSoakLeftovers& now) {
  std::string text;
  DescribeOne(text, "covers or freezes", baseline.Covers, now.Covers);
  DescribeOne(text, "busy slots", baseline.Slots, now.Slots);
  // Only this part gets the slack; a single cover or slot more is already reported.
  const std::string held = test::DescribeGrowth(baseline.Held, now.Held, HeapBytesSlack);
  // Cuts the last comma and space when nothing follows them; otherwise they join the two parts.
  if (held.empty() && !text.empty()) text.resize(text.size() - 2);
  return text + held;
}

}  // namespace lumora::soak
