#pragma once

namespace lumora::test {

/// Ends the process; told why in a sentence.
using TFailProcess = void (*)(const char* reason);

/// From now on, a crash ends the process through `fail`, with a reason that names the exception,
/// the module and the thread, and for an access violation the address touched. Faults are taken at
/// first sight, as Wine swallows one inside some window procedures; an uncaught C++ exception goes
/// on to std::terminate, which says what it was; an abort is a crash too. Call it on the main
/// thread.
void ReportCrashesTo(TFailProcess fail);

}  // namespace lumora::test
