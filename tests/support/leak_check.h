#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "tests/support/tracking/leftovers.h"

namespace lumora::test {

/// Fails a test that leaves more behind than there was as it began: windows, GDI objects, device
/// contexts taken, timers, menus, kernel handles or blocks of the heap, each named with where it
/// was made. What the system and the host make on first use and keep for good, such as the
/// theme's pictures, is made before the first test. A test that failed is not judged again.
class TLeakCheck : public testing::EmptyTestEventListener {
 public:
  /// Call it before the program makes anything of its own.
  TLeakCheck();

 private:
  void OnEnvironmentsSetUpEnd(const testing::UnitTest& tests) override;
  void OnTestStart(const testing::TestInfo& test) override;
  void OnTestEnd(const testing::TestInfo& test) override;

  TLeftovers FBaseline;
};

/// Has `fill` run before the test `tests` begins, or the first test of the suite `tests`, and
/// before its count is taken: for what the system makes on first use and keeps for good, and which
/// would take too long to make before every test, such as what a file dialog has the system start.
/// Call it from a static initialiser; it gives true.
bool FillCachesBefore(std::string_view tests, void (*fill)());

}  // namespace lumora::test
