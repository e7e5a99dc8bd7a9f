// Faults planted on purpose, one at a time as the environment's LUMORA_PLANTED_FAULT names, or
// one to a test: the harness must fail each run that has one, and say why.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <vector>

#include "host/core/win32.h"
#include "host/ui/timer.h"
#include "tests/harness/planted_library.h"
#include "tests/support/form_fixture.h"

namespace lumora::test {
namespace {

/// Crashes before main, as a static initialiser of ours would, or ends there without a word, as
/// Wine's loader sometimes does.
const bool Loaded = [] {
  if (FaultPlanted("crash-on-load")) Crash();
  if (FaultPlanted("silent-exit")) ExitProcess(3);
  return true;
}();

/// Crashes before the first test, as a unit's StartUp would; or in Wine's GDI.
class TPlantedEnvironment : public testing::Environment {
  void SetUp() override {
    if (FaultPlanted("crash-in-set-up")) Crash();
    if (FaultPlanted("crash-in-gdi")) CreateBrushIndirect(static_cast<const LOGBRUSH*>(nullptr));
  }
};

const testing::Environment* const Environment =
    testing::AddGlobalTestEnvironment(new TPlantedEnvironment);

TEST(Start, PassesWithNoFaultPlanted) {}

// The report names the line of each call, though the return address is on the next one.
TEST(Crash, NamesTheLineOfEachCall) {
  Crash();
  SUCCEED();
}

class SuiteSetUp : public testing::Test {
 protected:
  static void SetUpTestSuite() { FAIL() << "The suite's set-up failed"; }
};

TEST_F(SuiteSetUp, FailsEachTestOfTheSuite) {}

TEST(Skip, FailsThough) { GTEST_SKIP() << "skipped on purpose"; }

class FormFixture : public TFormFixture {};

// The fixture takes the exceptions that reach the application only while it lasts: those of the
// next test still fail it.
TEST_F(FormFixture, GivesTheApplicationsExceptionsBack) {}

// Exceptions that reach the application from a timer's tick, outside the form fixture: each fails
// the test at once, by its class and message, where a box would wait for the watchdog.
TEST(Exception, ReachesTheApplication) {
  const std::vector<std::function<void()>> raisers = {
      [] { throw host::EConvertError(L"One of ours, raised on purpose"); },
      [] { throw std::out_of_range("A standard one, raised on purpose"); },
  };
  for (const std::function<void()>& raise : raisers) {
    bool raised = false;
    const host::TOwned<host::TTimer> timer = host::CreateOwned<host::TTimer>();
    timer->SetInterval(1);
    timer->OnTimer = [&](host::TObject*) {
      timer->SetEnabled(false);
      raised = true;
      raise();
    };
    PumpUntil([&] { return raised; });
  }
}

TEST(Heap, FreedTwice) {
  void* volatile block = std::malloc(64);
  std::free(block);
  std::free(block);
}

TEST(Heap, WrittenAfterItWasFreed) {
  auto* volatile block = static_cast<char*>(std::malloc(64));
  std::free(block);
  block[8] = 1;
}

}  // namespace
}  // namespace lumora::test
