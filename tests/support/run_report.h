#pragma once

#include <gtest/gtest.h>

namespace lumora::test {

/// The line that SayThatMainBegan prints, which a list of the tests leaves out.
inline constexpr const char* MainBegan = "[ MAIN     ] The test program has begun.";

/// Says that main has begun, before anything can fail, so that a program that printed nothing at
/// all is known to have ended before main.
void SayThatMainBegan();

/// In brief output, says before the first test how many will run, as full output does, so that a
/// program that ended early, though with success, cannot pass for one that passed them all.
class TBriefCount : public testing::EmptyTestEventListener {
  void OnTestIterationStart(const testing::UnitTest& tests, int iteration) override;
};

}  // namespace lumora::test
