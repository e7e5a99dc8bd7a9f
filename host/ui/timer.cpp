#include "host/ui/timer.h"

#include <unordered_map>

#include "host/core/callback_boundary.h"
#include "host/core/class_info.h"
#include "host/core/exceptions.h"

namespace lumora::host {
namespace {

// Never destroyed: a package may free its timer while the process shuts down.
auto& RunningTimers = *new std::unordered_map<UINT_PTR, TTimer*>;

}  // namespace

const TClassInfo& TTimer::Class() {
  static const auto info = DescribeClass<TTimer, TComponent>(
      L"TTimer",
      {
          Property(L"Enabled", &TTimer::GetEnabled, &TTimer::SetEnabled).Default(true),
          Property(L"Interval", &TTimer::GetInterval, &TTimer::SetInterval).Default(1000),
          Property(L"OnTimer", &TTimer::OnTimer),
      });
  return info;
}

void TTimer::SetEnabled(bool enabled) {
  if (std::exchange(FEnabled, enabled) != enabled) Restart();
}

void TTimer::SetInterval(int interval) {
  if (std::exchange(FInterval, interval) != interval) Restart();
}

void TTimer::AfterConstruction() { Restart(); }

void TTimer::Detach() noexcept {
  Stop();
  TComponent::Detach();
}

void CALLBACK TTimer::TimerCallback(HWND /*window*/, UINT /*message*/, UINT_PTR id,
                                    DWORD /*time*/) {
  const auto found = RunningTimers.find(id);
  if (found == RunningTimers.end()) return;  // The tick was queued before the timer stopped.
  TTimer* const timer = found->second;
  if (!timer->IsLoading() && !timer->IsDesigning()) GuardCallback([&] { timer->OnTimer(timer); });
}

void TTimer::Restart() {
  Stop();
  if (!FEnabled || FInterval <= 0 || IsFreeing()) return;
  FId = SetTimer(nullptr, 0, static_cast<UINT>(FInterval), TimerCallback);
  if (FId == 0) throw EOutOfResources(L"Cannot start a timer");
  RunningTimers[FId] = this;
}

void TTimer::Stop() noexcept {
  if (FId == 0) return;
  KillTimer(nullptr, FId);
  RunningTimers.erase(std::exchange(FId, 0));
}

}  // namespace lumora::host
