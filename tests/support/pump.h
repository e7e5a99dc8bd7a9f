#pragma once

#include <functional>
#include <source_location>

namespace lumora::test {

/// Handles the messages that are waiting. All pumping by tests goes through here.
void Pump();
/// Has Pump call `pump`, for a script that must leave the messages to the program's own loops.
/// An empty function undoes that.
void ReplacePump(std::function<void()> pump);

/// Pumps until `condition` holds. When it has not come true in a generous time, raises an
/// exception that names the caller, which fails the test.
void PumpUntil(const std::function<bool()>& condition,
               std::source_location caller = std::source_location::current());

}  // namespace lumora::test
