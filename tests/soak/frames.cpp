/*
 * Captures call stacks as bare addresses and turns them into text later.
 */
#include "tests/soak/frames.h"

#include "host/core/win32.h"
#include "tests/support/crash_report.h"

namespace lumora::soak {

TFrames Caller() {
  TFrames frames{};
  // Skips this function and the one that called it; unused entries stay null.
  RtlCaptureStackBackTrace(2, TracedFrames, frames.data(), nullptr);
  return frames;
}

std::string Describe(const TFrames& frames) {
  std::string text;
  for (void* const frame : frames) {
    if (!frame) continue;
    text +=
        (text.empty() ? " " : " <- ") + test::DescribeCode(reinterpret_cast<std::uintptr_t>(frame));
  }
  return text;
}

}  // namespace lumora::soak
