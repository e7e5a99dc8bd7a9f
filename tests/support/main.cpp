#include <gmock/gmock.h>
#include <gtest/gtest.h>

#ifdef _WIN32
#include "tests/support/exception_check.h"
#include "tests/support/heap_check.h"
#include "tests/support/leak_check.h"
#include "tests/support/run_report.h"
#include "tests/support/watchdog.h"
#endif

namespace {

/// Fails a test that skipped, as GoogleTest skips each test of a suite that failed to set up: no
/// test skips on purpose.
class TSkipFails : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo& test) override {
    if (test.result()->Skipped()) {
      ADD_FAILURE_AT(test.file(), test.line()) << "The test skipped, and no test may skip";
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
  lumora::test::SayThatMainBegan();
#endif
  testing::InitGoogleMock(&argc, argv);
  // Checks that fail a test as it ends. GoogleTest tells the listeners of a test's end in the
  // reverse order, so the printer, which came first, shows their failures; a skip is seen first.
  testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
#ifdef _WIN32
  listeners.Append(new lumora::test::THeapCheck);
#endif
  listeners.Append(new TSkipFails);
#ifdef _WIN32
  listeners.Append(new lumora::test::TBriefCount);
  lumora::test::FailOnApplicationExceptions();
  listeners.Append(new lumora::test::TLeakCheck);
  return lumora::test::RunWatchedTests();
#else
  return RUN_ALL_TESTS();
#endif
}
