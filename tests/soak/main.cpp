// The program behind ./run soak: a seeded random user works on forms that hold every component,
// and in the end nothing may be left over.
//
//     soak [STEPS] [SEED]
//     soak --check FAULT     plants a fault where the soak's checks must see it (self_check.h)

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "engine/lu_effect/registry.h"
#include "engine/lu_freeze/covers.h"
#include "host/core/callback_boundary.h"
#include "host/core/class_info.h"
#include "host/core/form_writer.h"
#include "host/core/win32.h"
#include "packages/package.h"
#include "tests/soak/journal.h"
#include "tests/soak/menus.h"
#include "tests/soak/raised.h"
#include "tests/soak/random_user.h"
#include "tests/soak/self_check.h"
#include "tests/soak/soak_form.h"
#include "tests/soak/soak_leftovers.h"
#include "tests/support/pump.h"
#include "tests/support/tracking/allocations.h"
#include "tests/support/tracking/leftovers.h"
#include "tests/support/tracking/system_caches.h"

namespace lumora::soak {
namespace {

constexpr unsigned StepLimitMs = 60'000;
// Well above what the heap keeps of the largest buffers that a run has met, and below what would
// make the system end the process.
constexpr std::size_t MemoryLimit = std::size_t{6} << 30;
constexpr int ReportEvery = 1000;
constexpr int WarmUpRounds = 2;

/// Each effect of the engine's registry gets what a weak reference to it needs when it is first
/// played, and keeps that as long as it lives. Taking one for each now keeps the effects that only
/// the run plays out of what it seems to leave. The host describes a class, and the class of each
/// of its parts, the first time it is asked to: writing a form with one of each class that the run
/// may make has them all described.
void FillPackageCaches() {
  for (int index = 0; index < ProcList->GetCount(); ++index) {
    const host::TWeak<TluProcItem> effect(ProcList->Get(index));
  }
  const host::TOwned<TSoakForm> form(host::Create<TSoakForm>(nullptr));
  form->Populate();
  for (const host::TClassInfo* const type : CreatableClasses()) {
    host::CreateComponent(*type, form.Get());
  }
  host::WriteComponent(*form);
  // The covers of a freeze are made by the engine alone, perhaps first in the run.
  TluLockControl::Class();
  TluLockPopup::Class();
}

/// Steps are counted from `first`; the warm-ups' are negative.
void Run(TRandomUser& user, int first, int steps, bool loud) {
  BeginStep(first);
  user.Open();
  for (int step = 0; step < steps; ++step) {
    BeginStep(first + step);
    user.Step();
    EndStep();
    if (loud && (step + 1) % ReportEvery == 0) {
      std::printf("%d steps\n", step + 1);
      std::fflush(stdout);
    }
  }
  BeginStep(first + steps);
  user.Close();
}

int Soak(int steps, std::uint64_t seed) {
  BeginRun(seed, steps);
  std::printf("Soaking %d steps with seed %llu\n", steps, static_cast<unsigned long long>(seed));
  std::fflush(stdout);
  WatchRun(StepLimitMs, MemoryLimit);
  test::FollowLeftovers();
  TraceRaising();
  CloseSystemMenus();
  {
    const TPackageScope package;
    const TSoakClasses classes;
    host::SetExceptionReporter(ReportToApplication);
    // The system and the package cache things on first use: fonts of each size, window
    // classes, the pictures of the theme's parts. Warm-ups with the same seed meet the same ones,
    // or nearly: the timing differs from one run to the next, and so do a few paths.
    std::string rounds;
    for (int round = WarmUpRounds; round > 0; --round) {
      TRandomUser warmUp(seed);
      Run(warmUp, -round * steps, steps, false);
      test::Pump();
      rounds += std::to_string(test::LiveAllocations().Bytes) + ", ";
    }
    test::FillSystemCaches();
    FillPackageCaches();
    const TSoakLeftovers baseline = TakeSoakBaseline();
    test::TraceNewBlocks();
    {
      TRandomUser user(seed);
      Run(user, 0, steps, true);
    }
    test::Pump();
    const TSoakLeftovers last = CountSoakLeftovers();
    test::StopTracingBlocks();
    const std::string growth = DescribeSoakGrowth(baseline, last);
    if (!growth.empty()) Fail("left over at the end: " + growth);
    std::printf("Live heap bytes after each warm-up, before the run and after it: %s%lld, %lld\n",
                rounds.c_str(), static_cast<long long>(baseline.Held.HeapBytes),
                static_cast<long long>(last.Held.HeapBytes));
  }
  StopWatching();
  std::printf("Passed %d steps with seed %llu\n", steps, static_cast<unsigned long long>(seed));
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace lumora::soak

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--check") return lumora::soak::CheckItself(argv[2]);
  const int steps = argc > 1 ? std::atoi(argv[1]) : 2000;
  const std::uint64_t seed =
      argc > 2 ? std::strtoull(argv[2], nullptr, 10) : std::random_device()();
  try {
    return lumora::soak::Soak(steps, seed);
  } catch (const std::exception& exception) {
    lumora::soak::Fail(std::string("raised outside any action: ") + typeid(exception).name() +
                       ": " + exception.what());
  }
}
