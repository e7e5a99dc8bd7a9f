#pragma once

namespace lumora::test {

/// From now on, a test that crashes or hangs is named and the process ends with a failure.
void StartWatchdog();

}  // namespace lumora::test
