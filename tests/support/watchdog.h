#pragma once

namespace lumora::test {

/// Runs all the tests. One that crashes or hangs is named, and the process ends with a failure.
int RunWatchedTests();

}  // namespace lumora::test
