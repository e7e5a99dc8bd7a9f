#pragma once

// Where each exception was raised, to tell one that the soak's own call raised from one that a
// paint, a timer tick or a message handler raised inside it.

#include <exception>
#include <string>

namespace lumora::soak {

/// From now on, notes where the program and the package raise each exception, and whether that was
/// inside a callback from the system.
void TraceRaising();

/// Whether the soak's own call raised `exception` itself: the package code that raised it was
/// called by the soak with no system frame between them. False when its raise was not traced.
bool RaisedByTheCall(const std::exception& exception);

/// Marks an exception that the soak has judged and passes on through a handler, so that the
/// handler's caller takes it as the soak's own.
void PassOn(const std::exception& exception);
bool IsPassedOn(const std::exception& exception);

/// The exception's class and its message.
std::string DescribeClass(const std::exception& exception);
/// The same, and where it was raised, for a report.
std::string DescribeRaised(const std::exception& exception);

}  // namespace lumora::soak
