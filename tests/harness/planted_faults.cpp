// Faults planted on purpose, one at a time as the environment's LUMORA_PLANTED_FAULT names, or
// one to a test: the harness must fail each run that has one, and say why.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/core/win32.h"
#include "host/ui/standard/paint_box.h"
#include "host/ui/timer.h"
#include "tests/harness/planted_library.h"
#include "tests/support/crash_report.h"
#include "tests/support/form_fixture.h"

namespace lumora::test {
namespace {

/// Crashes before main, as a static initialiser of ours would, or ends there without a word, as
/// Wine's loader sometimes does; or ends there with success, before a test could be listed or run.
const bool Loaded = [] {
  if (FaultPlanted("crash-on-load")) Crash();
  if (FaultPlanted("silent-exit")) ExitProcess(3);
  if (FaultPlanted("success-before-main")) std::exit(0);
  return true;
}();

/// Makes Wine's GDI fault as it does now and then before the first test: reading its handle table,
/// which is made unreadable here, as it looks up a handle that is good.
void FaultInGdisHandleTable() {
  const HGDIOBJ brush = GetStockObject(WHITE_BRUSH);
  MEMORY_BASIC_INFORMATION table{};
  VirtualQuery(GdiHandleTable(), &table, sizeof table);
  DWORD was = 0;
  VirtualProtect(table.BaseAddress, table.RegionSize, PAGE_NOACCESS, &was);
  GetObjectType(brush);
}

/// Crashes before the first test, as a unit's StartUp would, also inside Wine's GDI when handed a
/// null pointer; or fails there as Wine itself does.
class TPlantedEnvironment : public testing::Environment {
  void SetUp() override {
    if (FaultPlanted("crash-in-set-up")) Crash();
    if (FaultPlanted("exit-in-set-up")) ExitProcess(3);
    if (FaultPlanted("null-into-gdi")) CreateBrushIndirect(static_cast<const LOGBRUSH*>(nullptr));
    if (FaultPlanted("wine-gdi-fault")) FaultInGdisHandleTable();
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

// The program ends with success after the test has failed, as a test that calls the function that
// the fault names would; or after it has also taken away the file by which GoogleTest tells that
// it finished, so that only the count of the tests that passed can tell.
TEST(Exit, AfterAFailure) {
  ADD_FAILURE() << "The test failed on purpose";
  if (FaultPlanted("exit")) std::exit(0);
  if (FaultPlanted("_Exit")) std::_Exit(0);
  if (FaultPlanted("ExitProcess")) ExitProcess(0);
  if (FaultPlanted("exit-unmarked")) {
    DeleteFileA(std::getenv("TEST_PREMATURE_EXIT_FILE"));
    std::exit(0);
  }
}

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
