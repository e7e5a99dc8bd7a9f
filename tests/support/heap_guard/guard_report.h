#pragma once

// How the heap guard tells of a fault, without the heap, which may be what is damaged. It writes to
// the standard output, past the C runtime's buffer, whose lock another thread may hold: what the
// program printed before may come after it.

#include <array>
#include <cstddef>

namespace lumora::test::guard {

/// Return addresses, innermost first, the guard's own and the C runtime's among them.
using TFrames = std::array<void*, 10>;

/// The calls that led here.
TFrames CallingFrames();

/// Writes a line that says what was found, then the frames of `where` and
/// of `freedAt` under their headings, when given; and counts one fault.
void Report(const char* what, const TFrames* where, const TFrames* freedAt = nullptr);

/// Writes a line as it is.
void Say(const char* text);

/// The faults reported so far.
std::size_t ReportedFaults();

}  // namespace lumora::test::guard
