/*
 * Prints two lines of the run's output and flushes each at once, so that they are out even if the
 * program then ends abruptly.
 */
#include "tests/support/run_report.h"

#include <cstdio>

namespace lumora::test {
namespace {

// Zero takes the plural: "0 tests".
const char* Plural(int count) { return count == 1 ? "" : "s"; }

}  // namespace

void SayThatMainBegan() {
  std::puts(MainBegan);
  std::fflush(stdout);
}

void TBriefCount::OnTestIterationStart(const testing::UnitTest& tests, int) {
  if (!GTEST_FLAG_GET(brief)) return;
  const int count = tests.test_to_run_count();
  const int suites = tests.test_suite_to_run_count();
  std::printf("[==========] Running %d test%s from %d test suite%s.\n", count, Plural(count),
              suites, Plural(suites));
  std::fflush(stdout);
}

}  // namespace lumora::test
