// A form's window: its frame, its place on the screen, its scale and its messages.

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "host/core/callback_boundary.h"
#include "host/ui/application.h"
#include "host/ui/form.h"
#include "host/ui/layout.h"
#include "host/ui/screen.h"

namespace lumora::host {
namespace {

DWORD FrameStyle(TFormBorderStyle border) {
  switch (border) {
    case bsNone: return WS_POPUP;
    case bsSingle: return WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    case bsDialog:
    case bsToolWindow: return WS_POPUP | WS_CAPTION | WS_SYSMENU;
    case bsSizeToolWin: return WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
    default: return WS_OVERLAPPEDWINDOW;
  }
}

DWORD FrameExStyle(TFormBorderStyle border) {
  switch (border) {
    case bsDialog: return WS_EX_DLGMODALFRAME;
    case bsToolWindow:
    case bsSizeToolWin: return WS_EX_TOOLWINDOW;
    default: return 0;
  }
}

/// Where and how large the system makes a new top-level window; `otherwise` if it makes none.
TRect SystemDefaultBounds(const TRect& otherwise) {
  const TWindowHandle probe(CreateWindowExW(
      0, L"STATIC", nullptr, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
      CW_USEDEFAULT, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr));
  RECT bounds{};
  if (!probe || !GetWindowRect(probe.Get(), &bounds)) return otherwise;
  return FromSystem(bounds);
}

/// The bounds of the whole desktop, all monitors together.
TRect DesktopBounds() {
  return Bounds(GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN));
}

TRect Placed(TPoint place, TSize size) { return Bounds(place.X, place.Y, size.Width, size.Height); }

/// `size` in the middle of `area`, but not above it or to the left of it.
TPoint Centered(TSize size, const TRect& area) {
  return {area.Left + std::max(0, area.Width() - size.Width) / 2,
          area.Top + std::max(0, area.Height() - size.Height) / 2};
}

/// `size` in the middle of `form`, kept inside the work area as far as it fits.
TPoint CenteredOver(TSize size, const TCustomForm& form) {
  const TRect work = TScreen::GetWorkArea();
  const TRect over = form.GetBoundsRect();
  const TPoint middle{over.Left + (over.Width() - size.Width) / 2,
                      over.Top + (over.Height() - size.Height) / 2};
  return {std::max(work.Left, std::min(middle.X, work.Right - size.Width)),
          std::max(work.Top, std::min(middle.Y, work.Bottom - size.Height))};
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

EInvalidOperation NoMDIForm() {
  return EInvalidOperation(L"An MDI child form needs a main form that is an fsMDIForm");
}

}  // namespace

/// The window that the MDI children of the application's main form lie in, if it has one.
HWND TCustomForm::MainMDIClient() const {
  TCustomForm* const main = Application().GetMainForm();
  if (!main || main == this || main->GetFormStyle() != fsMDIForm) return nullptr;
  return main->GetHandle() ? main->GetClientHandle() : nullptr;
}

std::vector<TWeak<TCustomForm>> TCustomForm::MDIChildren() const {
  std::vector<TWeak<TCustomForm>> children;
  const HWND client = GetClientHandle();
  for (HWND window = client ? GetWindow(client, GW_CHILD) : nullptr; window;
       window = GetWindow(window, GW_HWNDNEXT)) {
    if (auto* const form = dynamic_cast<TCustomForm*>(FindControl(window))) {
      children.emplace_back(form);
    }
  }
  return children;
}

void TCustomForm::CreateParams(TCreateParams& params) {
  TScrollingWinControl::CreateParams(params);
  if (GetParent()) return;
  if (FFormStyle == fsMDIChild) {
    params.WndParent = MainMDIClient();
    params.Style |= FrameStyle(FBorderStyle) & ~WS_POPUP;
    params.ExStyle |= WS_EX_MDICHILD | FrameExStyle(FBorderStyle);
    return;
  }
  params.Style = (params.Style & ~WS_CHILD) | FrameStyle(FBorderStyle);
  params.ExStyle |= FrameExStyle(FBorderStyle);
  if (FFormStyle == fsStayOnTop) params.ExStyle |= WS_EX_TOPMOST;
}

void TCustomForm::CreateWnd() {
  FClientHandle = nullptr;
  const std::vector formerChildren = std::exchange(FFormerMDIChildren, {});
  if (FFormStyle == fsMDIChild && !GetParent() && !MainMDIClient()) throw NoMDIForm();
  TScrollingWinControl::CreateWnd();
  if (FFormStyle != fsMDIForm) return;
  CLIENTCREATESTRUCT children{nullptr, 0xFF00};
  FClientHandle = CreateWindowExW(0, L"MDICLIENT", nullptr,
                                  WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, 0,
                                  GetClientWidth(), GetClientHeight(), PeekHandle(), nullptr,
                                  GetModuleHandleW(nullptr), &children);
  RemakeMDIChildren(formerChildren);
}

// The foremost last, which leaves it in front, and active as it was.
void TCustomForm::RemakeMDIChildren(const std::vector<TWeak<TCustomForm>>& children) {
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (*child && (*child)->FFormStyle == fsMDIChild) (*child)->UpdateShowing();
  }
  if (!children.empty() && children.front() && children.front()->HandleAllocated()) {
    Send(FClientHandle, WM_MDIACTIVATE, AsWParam(children.front()->PeekHandle()));
  }
}

// The system would take the children's windows with the client's; each saves its state first.
void TCustomForm::DestroyWnd() {
  FFormerMDIChildren = MDIChildren();
  for (TCustomForm* const child : FFormerMDIChildren) {
    if (child) child->DestroyHandle();
  }
  TScrollingWinControl::DestroyWnd();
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
  // A form file may name the style before the application has its main form.
  if (style == fsMDIChild && style != FFormStyle && !IsLoading() && !GetParent() &&
      !MainMDIClient()) {
    throw NoMDIForm();
  }
  if (FFormStyle == fsMDIForm && style != fsMDIForm && !MDIChildren().empty()) {
    throw EInvalidOperation(L"A form that has MDI children must stay an fsMDIForm");
  }
  const TFormStyle old = std::exchange(FFormStyle, style);
  if (old == style || !HandleAllocated()) return;
  const auto isMDI = [](TFormStyle each) { return each == fsMDIForm || each == fsMDIChild; };
  if (isMDI(old) || isMDI(style)) return RecreateWnd();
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
  if (showing && !FActiveControl && !FActiveControlRead) SelectFirst();
  ShowWindow(PeekHandle(), showing ? ShowCommand(FWindowState) : SW_HIDE);
}

void TCustomForm::PrepareFirstShow() {
  if (FScaled) ScaleForPPI(PixelsPerInchOf(PeekHandle()));
  if (FPosition != poDesigned) SetBoundsRect(FirstShownBounds());
}

TRect TCustomForm::FirstShownBounds() const {
  const TRect designed = GetBoundsRect();
  const TSize size = designed.Size();
  const auto* const owner = dynamic_cast<const TCustomForm*>(GetOwner());
  const TCustomForm* const main = Application().GetMainForm();
  const TCustomForm* const center = FPosition == poOwnerFormCenter && owner ? owner : main;
  switch (FPosition) {
    case poDefault: return SystemDefaultBounds(designed);
    case poDefaultPosOnly: return Placed(SystemDefaultBounds(designed).TopLeft(), size);
    case poDefaultSizeOnly: return Placed(designed.TopLeft(), SystemDefaultBounds(designed).Size());
    case poDesktopCenter: return Placed(Centered(size, DesktopBounds()), size);
    case poMainFormCenter:
    case poOwnerFormCenter:
      if (center && center != this) return Placed(CenteredOver(size, *center), size);
      [[fallthrough]];
    default: return Placed(Centered(size, TScreen::GetWorkArea()), size);
  }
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
  if (FFormStyle == fsMDIChild && HandleAllocated() && message.Msg < CM_BASE) {
    message.Result = DefMDIChildProcW(PeekHandle(), message.Msg, message.WParam, message.LParam);
    return;
  }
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
