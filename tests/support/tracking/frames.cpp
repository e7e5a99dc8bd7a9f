#include "tests/support/tracking/frames.h"

#include "host/core/win32.h"
#include "tests/support/crash_report.h"

namespace lumora::test {

TFrames Caller() {
  TFrames frames{};
  RtlCaptureStackBackTrace(2, TracedFrames, frames.data(), nullptr);
  return frames;
}

namespace {

/// Whether `frame` lies in the code of a module. Beyond the frame where the system called back into
/// a DLL from its own side, the stack holds no return addresses.
bool IsCode(void* frame) {
  MEMORY_BASIC_INFORMATION memory{};
  return VirtualQuery(frame, &memory, sizeof memory) && memory.Type == MEM_IMAGE;
}

}  // namespace

std::string Describe(const TFrames& frames) {
  std::string text;
  for (void* const frame : frames) {
    if (!frame) continue;
    if (!IsCode(frame)) break;
    text += (text.empty() ? " " : " <- ") + DescribeCode(reinterpret_cast<std::uintptr_t>(frame));
  }
  return text;
}

}  // namespace lumora::test
