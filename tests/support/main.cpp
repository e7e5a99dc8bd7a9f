#include <gmock/gmock.h>
#include <gtest/gtest.h>

#ifdef _WIN32
#include "tests/support/heap_check.h"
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
  testing::InitGoogleMock(&argc, argv);
  // After the printer, which hears of a test's end after them, and so shows their failures.
  testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
  listeners.Append(new TSkipFails);
#ifdef _WIN32
  listeners.Append(new lumora::test::THeapCheck);
#endif
#ifdef _WIN32
  return lumora::test::RunWatchedTests();
#else
  return RUN_ALL_TESTS();
#endif
}
