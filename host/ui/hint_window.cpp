#include "host/ui/hint_window.h"

#include <algorithm>

#include "host/core/class_info.h"

namespace lumora::host {
namespace {

constexpr UINT TextFlags = DT_WORDBREAK | DT_NOPREFIX;
constexpr int TextInset = 2;

TRect KeptOnMonitor(const TRect& bounds) {
  const RECT wanted = ToSystem(bounds);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  if (!GetMonitorInfoW(MonitorFromRect(&wanted, MONITOR_DEFAULTTONEAREST), &monitor)) return bounds;
  const TRect area = FromSystem(monitor.rcMonitor);
  return Bounds(std::max(area.Left, std::min(bounds.Left, area.Right - bounds.Width())),
                std::max(area.Top, std::min(bounds.Top, area.Bottom - bounds.Height())),
                bounds.Width(), bounds.Height());
}

}  // namespace

const TClassInfo& THintWindow::Class() {
  static const auto info = DescribeClass<THintWindow, TCustomControl>(L"THintWindow");
  return info;
}

THintWindow::THintWindow() {
  SetVisible(false);
  InitColor(clInfoBk, false);
  GetFont().SetColor(clInfoText);
}

TRect THintWindow::CalcHintRect(int maxWidth, std::wstring_view hint) {
  TRect text{0, 0, maxWidth, 0};
  GetCanvas().GetFont().Assign(GetFont());
  GetCanvas().DrawText(hint, text, TextFlags | DT_CALCRECT | DrawTextBiDiModeFlagsReadingOnly());
  const TRect border = GetNonClientMargins();
  return {0, 0, text.Width() + 3 * TextInset + border.Left + border.Right,
          text.Height() + 2 * TextInset + border.Top + border.Bottom};
}

void THintWindow::ActivateHint(const TRect& bounds, std::wstring_view hint) {
  const TPin pin(*this);
  SetCaption(hint);
  SetBoundsRect(KeptOnMonitor(bounds));
  SetVisible(true);
  SetWindowPos(GetHandle(), HWND_TOPMOST, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  Invalidate();
}

void THintWindow::CreateParams(TCreateParams& params) {
  TCustomControl::CreateParams(params);
  params.Style = WS_POPUP | WS_BORDER;
  params.ExStyle = WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE | WS_EX_TOPMOST;
}

void THintWindow::WMNCHitTest(TMessage& message) { message.Result = HTTRANSPARENT; }

void THintWindow::Paint() {
  TRect area = GetClientRect();
  area.Left += TextInset;
  area.Top += TextInset;
  GetCanvas().GetFont().Assign(GetFont());
  GetCanvas().GetBrush().SetStyle(bsClear);
  GetCanvas().DrawText(GetCaption(), area, TextFlags | DrawTextBiDiModeFlagsReadingOnly());
}

}  // namespace lumora::host
