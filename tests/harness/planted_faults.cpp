// Faults planted on purpose, one at a time as the environment's LUMORA_PLANTED_FAULT names, or
// one to a test: the harness must fail each run that has one, and say why.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "host/core/win32.h"
#include "tests/harness/planted_library.h"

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

/// Writes to a block that it freed as the program ends, after the last test, as a static object of
/// ours might.
struct TEndsLast {
  TEndsLast() = default;
  TEndsLast(const TEndsLast&) = delete;
  TEndsLast& operator=(const TEndsLast&) = delete;
  ~TEndsLast() {
    if (FaultPlanted("written-after-free-at-exit")) WriteToAFreedBlock();
  }
} EndsLast;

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

struct TOverrun {
  const char* Name;
  std::size_t Past;  // The byte written is this many past the end.
  bool Freed;        // Or it lives on past the test.
};

class HeapOverrun : public testing::TestWithParam<TOverrun> {};

TEST_P(HeapOverrun, IsFound) {
  auto* volatile block = new char[20];
  block[20 + GetParam().Past - 1] = 1;
  if (GetParam().Freed) delete[] block;
}

INSTANTIATE_TEST_SUITE_P(, HeapOverrun,
                         testing::Values(TOverrun{"OneByteAsItIsFreed", 1, true},
                                         TOverrun{"SixteenBytesAsItIsFreed", 16, true},
                                         TOverrun{"OneByteAsTheTestEnds", 1, false}),
                         [](const auto& test) { return std::string(test.param.Name); });

}  // namespace
}  // namespace lumora::test
