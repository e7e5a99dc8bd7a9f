#pragma once

#include "host/core/component.h"
#include "host/core/event.h"
#include "host/core/win32.h"

namespace lumora::host {

/// Fires an event at intervals, from the message loop.
class LU_HOST_API TTimer : public TComponent {
  LU_CLASS
 public:
  TNotifyEvent OnTimer;

  /// A new timer is enabled.
  bool GetEnabled() const { return FEnabled; }
  void SetEnabled(bool enabled);
  /// In milliseconds; the timer stands still while this is not positive.
  int GetInterval() const { return FInterval; }
  void SetInterval(int interval);

 protected:
  void AfterConstruction() override;
  void Detach() noexcept override;

 private:
  static void CALLBACK TimerCallback(HWND window, UINT message, UINT_PTR id, DWORD time);

  void Restart();
  void Stop() noexcept;

  UINT_PTR FId = 0;
  int FInterval = 1000;
  bool FEnabled = true;
};

}  // namespace lumora::host
