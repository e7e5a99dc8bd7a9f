#include "tests/soak/self_check.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/core/callback_boundary.h"
#include "host/core/exceptions.h"
#include "host/core/win32.h"
#include "host/ui/timer.h"
#include "tests/soak/journal.h"
#include "tests/soak/raised.h"
#include "tests/soak/random_user.h"
#include "tests/soak/soak_leftovers.h"
#include "tests/support/crash_report.h"
#include "tests/support/pump.h"
#include "tests/support/tracking/allocations.h"
#include "tests/support/tracking/leftovers.h"

namespace lumora::soak {
namespace {

// Out of line, so that the compiler neither pairs nor drops the calls.
[[gnu::noinline]] void* Make(std::size_t size) { return std::malloc(size); }
[[gnu::noinline]] void Give(void* block) { std::free(block); }

void FreeTwice() {
  void* const block = Make(48);
  Give(block);
  Give(block);
}

/// A list that gains 16 KB a round, like one that a page switch adds to and nothing empties.
void GrowList(std::vector<char>& list, int rounds) {
  for (int round = 0; round < rounds; ++round) list.resize(list.size() + (16 << 10));
}

void TakeDC() { GetDC(nullptr); }

void LeaveTimer() { SetTimer(nullptr, 0, 60'000, nullptr); }

void LeaveEvent() { CreateEventW(nullptr, TRUE, FALSE, nullptr); }

void LeaveMenu() { CreatePopupMenu(); }

/// A timer tick of the package's that raises what a call would document.
void RaiseInTimer() {
  TraceRaising();
  host::SetExceptionReporter(ReportToApplication);
  const host::TOwned<host::TTimer> timer(host::CreateOwned<host::TTimer>());
  timer->SetInterval(1);
  bool ticked = false;
  timer->OnTimer = [&](host::TObject*) {
    ticked = true;
    throw host::EListError(L"planted in a timer tick");
  };
  test::PumpUntil([&] { return ticked; });
}

}  // namespace

int CheckItself(std::string_view fault) {
  BeginRun(0, 0);
  test::ReportCrashesTo([](const char* reason) { Fail(reason); });
  test::FollowLeftovers();
  std::vector<char> list;
  // The warm-up: what it makes stays, as a cache's would.
  GrowList(list, 4);
  const TSoakLeftovers baseline = TakeSoakBaseline();
  test::TraceNewBlocks();
  if (fault == "double-free") FreeTwice();
  if (fault == "growing-list") GrowList(list, 8);
  if (fault == "untaken-dc") TakeDC();
  if (fault == "raise-in-timer") RaiseInTimer();
  if (fault == "timer-left") LeaveTimer();
  if (fault == "event-left") LeaveEvent();
  if (fault == "menu-left") LeaveMenu();
  if (fault == "steady-list") list.assign(list.size(), 'x');
  const TSoakLeftovers last = CountSoakLeftovers();
  test::StopTracingBlocks();
  const std::string growth = DescribeSoakGrowth(baseline, last);
  if (!growth.empty()) Fail("left over at the end: " + growth);
  std::printf("Passed the check of %.*s\n", static_cast<int>(fault.size()), fault.data());
  return EXIT_SUCCESS;
}

}  // namespace lumora::soak
