#pragma once

// Everything that a test on Windows may need.

#include <gtest/gtest.h>

#include "tests/support/handle_counts.h"
#include "tests/support/input.h"
#include "tests/support/pump.h"
#include "tests/support/screen.h"
#include "tests/support/test_data.h"

namespace lumora::test {

/// For EXPECT_TRUE: when the images differ, says in how many pixels and where.
inline testing::AssertionResult SameImage(const TScreenshot& actual, const TScreenshot& expected) {
  if (actual == expected) return testing::AssertionSuccess();
  return testing::AssertionFailure() << DescribeDifference(actual, expected);
}

}  // namespace lumora::test
