#include <gmock/gmock.h>
#include <gtest/gtest.h>

#ifdef _WIN32
#include "tests/support/watchdog.h"
#endif

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
#ifdef _WIN32
  return lumora::test::RunWatchedTests();
#else
  return RUN_ALL_TESTS();
#endif
}
