#include "engine/lu_winapi/monitors.h"

#include "engine/lu_winapi/binding.h"
#include "host/ui/screen.h"

namespace lumora {
namespace {

decltype(&MonitorFromRect) MonitorFromRectFunc;
decltype(&MonitorFromPoint) MonitorFromPointFunc;
decltype(&MonitorFromWindow) MonitorFromWindowFunc;
decltype(&GetMonitorInfoA) GetMonitorInfoFunc;

bool IsMultiMonitors() {
  return GetSystemMetrics(SM_CMONITORS) > 1 && MonitorFromRectFunc && MonitorFromPointFunc &&
         GetMonitorInfoFunc;
}

template <class Finder, class Place>
TRect RectOfNearestMonitor(Finder find, Place place, bool workArea) {
  TMonitorInfo info{};
  info.cbSize = sizeof info;
  if (IsMultiMonitors() && find && GetMonitorInfoFunc(find(place, MONITOR_DEFAULTTONEAREST), &info))
    return FromSystem(workArea ? info.rcWork : info.rcMonitor);
  return GetRectOfPrimaryMonitor(workArea);
}

}  // namespace

void winapi::BindMonitors(HMODULE user32) {
  Bind(MonitorFromRectFunc, user32, "MonitorFromRect");
  Bind(MonitorFromPointFunc, user32, "MonitorFromPoint");
  Bind(MonitorFromWindowFunc, user32, "MonitorFromWindow");
  Bind(GetMonitorInfoFunc, user32, "GetMonitorInfoA");
}

TRect GetRectOfPrimaryMonitor(bool workArea) {
  RECT area{};
  if (workArea && SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0)) return FromSystem(area);
  return {0, 0, TScreen::GetWidth(), TScreen::GetHeight()};
}

TRect GetRectOfMonitorContainingRect(const TRect& r, bool workArea) {
  const RECT rect = ToSystem(r);
  return RectOfNearestMonitor(MonitorFromRectFunc, &rect, workArea);
}

TRect GetRectOfMonitorContainingPoint(TPoint p, bool workArea) {
  return RectOfNearestMonitor(MonitorFromPointFunc, ToSystem(p), workArea);
}

TRect GetRectOfMonitorContainingWindow(HWND wnd, bool workArea) {
  return RectOfNearestMonitor(MonitorFromWindowFunc, wnd, workArea);
}

}  // namespace lumora
