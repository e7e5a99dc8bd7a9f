#include "tests/support/leak_check.h"

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/pump.h"
#include "tests/support/tracking/allocations.h"
#include "tests/support/tracking/system_caches.h"
#include "tests/support/warm_up.h"

namespace lumora::test {
namespace {

// A test answers for its blocks. A list that grows in bytes without a block more is left to the
// soak, which repeats the same work: a list of the host's, such as that of the windows it follows,
// keeps the room it has grown to, and a test may grow one further than any test before it.
constexpr std::ptrdiff_t BytesUnjudged = std::numeric_limits<std::ptrdiff_t>::max();

struct TCaches {
  std::string_view Tests;
  void (*Fill)();
  bool Filled = false;
};

std::vector<TCaches>& Caches() {
  static std::vector<TCaches> caches;
  return caches;
}

void FillCachesFor(const testing::TestInfo& test) {
  const std::string_view suite = test.test_suite_name();
  const std::string name = std::string(suite) + "." + test.name();
  for (TCaches& caches : Caches()) {
    if (caches.Filled || (caches.Tests != suite && caches.Tests != name)) continue;
    caches.Filled = true;
    caches.Fill();
    Pump();
  }
}

}  // namespace

bool FillCachesBefore(std::string_view tests, void (*fill)()) {
  Caches().push_back({tests, fill});
  return true;
}

TLeakCheck::TLeakCheck() {
  FollowLeftovers();
  TraceNewBlocks();
}

void TLeakCheck::OnEnvironmentsSetUpEnd(const testing::UnitTest& /*tests*/) {
  FillSystemCaches();
  FillHostCaches();
}

void TLeakCheck::OnTestStart(const testing::TestInfo& test) {
  FillCachesFor(test);
  FBaseline = TakeBaseline();
}

void TLeakCheck::OnTestEnd(const testing::TestInfo& test) {
  if (test.result()->Failed() || test.result()->Skipped()) return;
  // What the test freed may wait for a message to go.
  Pump();
  const std::string growth = DescribeGrowth(FBaseline, CountLeftovers(), BytesUnjudged);
  if (!growth.empty()) ADD_FAILURE_AT(test.file(), test.line()) << "The test left " << growth;
}

}  // namespace lumora::test
