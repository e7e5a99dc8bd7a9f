// The package is initialized while its tests run, and has made what it keeps once made.

#include <gtest/gtest.h>

#include "packages/package.h"
#include "tests/packages/package_caches.h"

namespace lumora::test {
namespace {

class TPackageEnvironment : public testing::Environment {
  void SetUp() override {
    Initialize();
    FillPackageCaches();
  }
  void TearDown() override { Finalize(); }
};

const testing::Environment* const Environment =
    testing::AddGlobalTestEnvironment(new TPackageEnvironment);

}  // namespace
}  // namespace lumora::test
