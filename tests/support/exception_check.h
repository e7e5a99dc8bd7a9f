#pragma once

namespace lumora::test {

/// From now on, an exception that reaches the application fails the running test at once, naming
/// its class and message; without a handler, the application would show it in a box and wait. A
/// test that expects some takes them for itself, as the form fixture does, and gives this back.
void FailOnApplicationExceptions();

}  // namespace lumora::test
