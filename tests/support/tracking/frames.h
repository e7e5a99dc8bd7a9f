#pragma once

#include <array>
#include <string>

namespace lumora::test {

/// The return addresses of a call, innermost first. Fixed in size, so that tracing allocates
/// nothing.
constexpr int TracedFrames = 12;
using TFrames = std::array<void*, TracedFrames>;

/// The frames that called the function that calls this.
[[gnu::noinline]] TFrames Caller();

/// " module+offset" for each frame, joined by " <- ", for addr2line; ./run writes them as
/// functions and lines.
std::string Describe(const TFrames& frames);

}  // namespace lumora::test
