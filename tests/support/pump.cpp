/*
 * Keeps one replaceable function for handling messages and builds the timed wait of PumpUntil on
 * it, so a replacement given to ReplacePump serves the waits too.
 */
#include "tests/support/pump.h"

#include <stdexcept>
#include <string>

#include "host/ui/application.h"

namespace lumora::test {
namespace {

std::function<void()> Replacement;

}  // namespace

void Pump() { Replacement ? Replacement() : host::Application().ProcessMessages(); }

void ReplacePump(std::function<void()> pump) { Replacement = std::move(pump); }

void PumpUntil(const std::function<bool()>& condition, std::source_location caller) {
  constexpr ULONGLONG PatienceMs = 30'000;
  constexpr DWORD PollMs = 5;
  const ULONGLONG deadline = GetTickCount64() + PatienceMs;
  for (Pump(); !condition(); Pump()) {
    if (GetTickCount64() > deadline) {
      throw std::runtime_error(std::string(caller.file_name()) + ":" +
                               std::to_string(caller.line()) + ": waited in vain");
    }
    // Sleeps until input comes or 5 ms pass, so a condition that no message announces is still
    // polled.
    if (!Replacement) MsgWaitForMultipleObjects(0, nullptr, FALSE, PollMs, QS_ALLINPUT);
  }
}

}  // namespace lumora::test
