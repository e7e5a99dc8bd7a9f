// The package is initialized while its tests run.

#include <gtest/gtest.h>

#include "packages/package.h"

namespace {

class TPackageEnvironment : public testing::Environment {
  void SetUp() override { Initialize(); }
  void TearDown() override { Finalize(); }
};

const testing::Environment* const Environment =
    testing::AddGlobalTestEnvironment(new TPackageEnvironment);

}  // namespace
