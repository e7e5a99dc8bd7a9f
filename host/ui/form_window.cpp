// A form's window: its frame, its place on the screen, its scale and its messages.

#include <algorithm>
#include <array>

#include "host/core/callback_boundary.h"
#include "host/ui/form.h"
#include "host/ui/layout.h"
#include "host/ui/screen.h"

namespace lumora::host {
namespace {

DWORD FrameStyle(TBorderStyle border) {
  switch (border) {
    case bsNone: return WS_POPUP;
    case bsSingle: return WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    case bsDialog: return WS_POPUP | WS_CAPTION | WS_SYSMENU;
    default: return WS_OVERLAPPEDWINDOW;
  }
}

int ShowCommand(TWindowState state) {
  static constexpr std::array<int, 3> Commands = {SW_SHOWNORMAL, SW_SHOWMINNOACTIVE,
                                                  SW_SHOWMAXIMIZED};
  return Commands.at(state);
}

int PixelsPerInchOf(HWND window) {
  // Only Windows 10 and later know a resolution for each window.
  static const auto query = reinterpret_cast<UINT(WINAPI*)(HWND)>(reinterpret_cast<void (*)()>(
      GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
  const auto ppi = static_cast<int>(query ? query(window) : 0);
  return ppi > 0 ? ppi : TScreen::GetPixelsPerInch();
}

}  // namespace

void TCustomForm::CreateParams(TCreateParams& params) {
  TScrollingWinControl::CreateParams(params);
  if (GetParent()) return;
  params.Style = (params.Style & ~WS_CHILD) | FrameStyle(FBorderStyle);
  if (FBorderStyle == bsDialog) params.ExStyle |= WS_EX_DLGMODALFRAME;
  if (FFormStyle == fsStayOnTop) params.ExStyle |= WS_EX_TOPMOST;
}

void TCustomForm::CreateWnd() {
  FClientHandle = nullptr;
  TScrollingWinControl::CreateWnd();
  if (FFormStyle != fsMDIForm) return;
  CLIENTCREATESTRUCT children{nullptr, 0xFF00};
  FClientHandle = CreateWindowExW(0, L"MDICLIENT", nullptr,
                                  WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, 0,
                                  GetClientWidth(), GetClientHeight(), PeekHandle(), nullptr,
                                  GetModuleHandleW(nullptr), &children);
}

void TCustomForm::SetBorderStyle(TBorderStyle style) {
  const TRect client = GetClientRect();
  if (std::exchange(FBorderStyle, style) == style) return;
  const TPin pin(*this);
  RecreateWnd();
  if (IsLoading()) {
    // A form file gives the client size, before or after the border.
    SetClientWidth(client.Width());
    SetClientHeight(client.Height());
  }
  Realign();
}

void TCustomForm::SetFormStyle(TFormStyle style) {
  const TFormStyle old = std::exchange(FFormStyle, style);
  if (old == style || !HandleAllocated()) return;
  if (old == fsMDIForm || style == fsMDIForm) return RecreateWnd();
  SetWindowPos(PeekHandle(), style == fsStayOnTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TCustomForm::SetWindowState(TWindowState state) {
  if (std::exchange(FWindowState, state) == state) return;
  if (GetShowing()) ShowWindow(PeekHandle(), ShowCommand(state));
}

void TCustomForm::ShowingChanged(bool showing) {
  if (showing && !std::exchange(FWasShown, true)) PrepareFirstShow();
  if (std::exchange(FShowAnnounced, showing) != showing) {
    ReportExceptions([&] { (showing ? OnShow : OnHide)(this); });
  }
  if (!HandleAllocated() || GetVisible() != showing) return;  // The handler thought otherwise.
  if (showing && !FActiveControl) SelectFirst();
  ShowWindow(PeekHandle(), showing ? ShowCommand(FWindowState) : SW_HIDE);
}

void TCustomForm::PrepareFirstShow() {
  if (FScaled) ScaleForPPI(PixelsPerInchOf(PeekHandle()));
  if (FPosition != poScreenCenter) return;
  const TRect area = TScreen::GetWorkArea();
  SetBounds(area.Left + std::max(0, area.Width() - GetWidth()) / 2,
            area.Top + std::max(0, area.Height() - GetHeight()) / 2, GetWidth(), GetHeight());
}

void TCustomForm::WndProc(TMessage& message) {
  switch (message.Msg) {
    case WM_CLOSE: return Close();
    case CM_RELEASE: return Free();
    case CM_DIALOGKEY: return DialogKey(message);
    case WM_DPICHANGED: return DpiChanged(message);
    case WM_GETMINMAXINFO: return LimitTrackSize(message.GetData<MINMAXINFO>());
    case WM_SETFOCUS: return FocusActiveControl();
    case WM_ACTIVATE:
      // The default handling would take the focus to the form's own window.
      if (LOWORD(message.WParam) != WA_INACTIVE) Activated();
      return;
    case WM_SIZE:
      if (GetShowing()) {
        FWindowState = IsIconic(PeekHandle())   ? wsMinimized
                       : IsZoomed(PeekHandle()) ? wsMaximized
                                                : wsNormal;
      }
      return TScrollingWinControl::WndProc(message);
    default: return TScrollingWinControl::WndProc(message);
  }
}

void TCustomForm::DefaultHandler(TMessage& message) {
  if (!GetClientHandle() || message.Msg >= CM_BASE)
    return TScrollingWinControl::DefaultHandler(message);
  message.Result =
      DefFrameProcW(PeekHandle(), FClientHandle, message.Msg, message.WParam, message.LParam);
}

void TCustomForm::LimitTrackSize(MINMAXINFO& limits) {
  const TSize least =
      GetConstraints().Constrain({limits.ptMinTrackSize.x, limits.ptMinTrackSize.y});
  const TSize most = GetConstraints().Constrain({limits.ptMaxTrackSize.x, limits.ptMaxTrackSize.y});
  limits.ptMinTrackSize = {least.Width, least.Height};
  limits.ptMaxTrackSize = {most.Width, most.Height};
}

void TCustomForm::DpiChanged(const TMessage& message) {
  if (!FScaled) return;
  const int oldPPI = GetCurrentPPI();
  const TWeak self(this);
  ScaleForPPI(LOWORD(message.WParam));
  const RECT& suggested = message.GetData<RECT>();
  SetBounds(suggested.left, suggested.top, GetWidth(), GetHeight());
  if (self) OnAfterMonitorDpiChanged(this, oldPPI, GetCurrentPPI());
}

void TCustomForm::AlignControls() {
  TScrollingWinControl::AlignControls();
  AdjustSize();
}

void TCustomForm::AdjustSize() {
  if (!FAutoSize || IsLoading() || GetControls().empty()) return;
  const TPin pin(*this);  // A handler of the new width may free the form.
  const TSize extent = TLayout::Extent(*this);
  SetClientWidth(extent.Width);
  SetClientHeight(extent.Height);
}

}  // namespace lumora::host
