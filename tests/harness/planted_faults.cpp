// Faults planted on purpose, one at a time as the environment's LUMORA_PLANTED_FAULT names, or
// one to a test: the harness must fail each run that has one, and say why.

#include <gtest/gtest.h>

#include <cstdlib>

#include "host/core/win32.h"
#include "host/ui/standard/paint_box.h"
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

// Each leaves one kind of thing behind, which the check of each test's end must name.

TEST(Leak, TwoHundredPens) {
  for (int pen = 0; pen < 200; ++pen) CreatePen(PS_SOLID, 1, RGB(pen, 0, 0));
}

class LeakInAForm : public TFormFixture {};

TEST_F(LeakInAForm, BrushSelectedIntoACanvas) {
  auto* const box = Add<host::TPaintBox>({10, 10, 50, 50});
  ShowForm();
  SelectObject(box->GetCanvas().GetHandle(), CreateSolidBrush(RGB(1, 2, 3)));
}

TEST(Leak, Window) {
  CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
}

TEST(Leak, Timer) { SetTimer(nullptr, 0, 60'000, nullptr); }

TEST(Leak, DeviceContext) { GetDC(nullptr); }

TEST(Leak, KernelHandle) { CreateEventW(nullptr, TRUE, FALSE, nullptr); }

TEST(Leak, Menu) { CreatePopupMenu(); }

TEST(Leak, HundredKilobytes) { static_cast<void>(new char[100 << 10]); }

}  // namespace
}  // namespace lumora::test
