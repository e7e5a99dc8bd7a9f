#pragma once

#include <cstdint>
#include <string>

#include "host/core/win32.h"

namespace lumora::test {

/// Ends the process; told why in a sentence.
using TFailProcess = void (*)(const char* reason);

/// From now on, a crash ends the process through `fail`, with a reason that names the exception,
/// the module and the thread, and for an access violation the address touched and whether it lies
/// in GDI's handle table. Faults are taken at first sight, as Wine swallows one inside some window
/// procedures; an uncaught C++ exception goes on to std::terminate, which says what it was; an
/// abort is a crash too. Call it on the main thread.
void ReportCrashesTo(TFailProcess fail);
/// Ends the process through the function that ReportCrashesTo was given, for a fault that a check
/// saw, such as a block freed twice.
[[noreturn]] void EndWithFault(const std::string& reason);

/// The table in which GDI looks up each of its handles, shared with the system (the process block's
/// GdiSharedHandleTable). Now and then, before a program's first test, Wine's own GDI code faults
/// reading it, and a crash that touched it says so.
const void* GdiHandleTable();

/// "module+offset" of a return address, for tools/symbolize, which names the call before it.
std::string DescribeCode(std::uint64_t address);
/// The code on a thread's stack from `context`, a line of "module+offset" for each frame,
/// innermost first. The innermost line, the instruction where the thread is, reads
/// "at module+offset", which tools/symbolize names as it is.
std::string DescribeStack(CONTEXT context);

}  // namespace lumora::test
