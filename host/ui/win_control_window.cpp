// A windowed control's window: making it, keeping it in step, and its messages.

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/core/callback_boundary.h"
#include "host/core/exceptions.h"
#include "host/core/scope_guard.h"
#include "host/ui/control_canvas.h"
#include "host/ui/mouse_tracker.h"
#include "host/ui/styles/style_hook.h"
#include "host/ui/win_control.h"

namespace lumora::host {
namespace {

// Never destroyed: windows still get messages while the process shuts down.
auto& Windows = *new std::unordered_map<HWND, TWinControl*>;

/// A window whose message the system's code is handling, perhaps several deep.
struct TSystemCall {
  WNDPROC SystemProc = nullptr;
  int Depth = 0;
  bool Released = false;  // Its control has let go of it.
};

// A handler that such a message reaches, such as a parent's OnPaint while a themed button has it
// paint the button's background, may free the control. The system's code then goes on with the
// window, and with the memory it keeps for it, which must therefore stay until that code returns.
auto& SystemCalls = *new std::unordered_map<HWND, TSystemCall>;

/// Takes a busy window out of sight and out of its parent, which may be destroyed at once, and
/// gives it back to the system's window procedure.
void Spare(HWND window, WNDPROC systemProc) {
  SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(systemProc));
  ShowWindow(window, SW_HIDE);
  SetParent(window, HWND_MESSAGE);
}

void BeginSystemCall(HWND window, WNDPROC systemProc) {
  TSystemCall& call = SystemCalls[window];
  call.SystemProc = systemProc;
  ++call.Depth;
}

void EndSystemCall(HWND window) {
  const auto found = SystemCalls.find(window);
  if (found == SystemCalls.end() || --found->second.Depth > 0) return;
  const bool released = found->second.Released;
  SystemCalls.erase(found);
  if (released) DestroyWindow(window);
}

/// The name of the host's window class with these CS_ styles, registered on first use.
std::wstring HostWindowClass(UINT style) {
  std::wstring name = L"LumoraWindow" + std::to_wstring(style);
  WNDCLASSW type{};
  type.style = style;
  type.lpfnWndProc = DefWindowProcW;
  type.hInstance = GetModuleHandleW(nullptr);
  type.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  type.lpszClassName = name.c_str();
  RegisterClassW(&type);  // Fails, harmlessly, from the second time on.
  return name;
}

TRect WindowBounds(HWND window) {
  RECT bounds{};
  GetWindowRect(window, &bounds);
  return FromSystem(bounds);
}

TPoint ClientOrigin(HWND window) {
  POINT origin{};
  ::ClientToScreen(window, &origin);
  return FromSystem(origin);
}

/// The window of the system control that a message to its parent is about, or null.
HWND ReportingWindow(const TMessage& message) {
  switch (message.Msg) {
    case WM_COMMAND:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSTATIC: return reinterpret_cast<HWND>(message.LParam);
    case WM_NOTIFY: return message.GetData<NMHDR>().hwndFrom;
    case WM_DRAWITEM: return message.GetData<DRAWITEMSTRUCT>().hwndItem;
    default: return nullptr;
  }
}

}  // namespace

TWinControl* FindControl(HWND window) {
  const auto found = Windows.find(window);
  return found == Windows.end() ? nullptr : found->second;
}

TWinControl* FindEnclosingControl(HWND window) {
  while (window && !FindControl(window)) window = GetAncestor(window, GA_PARENT);
  return FindControl(window);
}

LRESULT CALLBACK TWinControl::WindowCallback(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  TWinControl* const control = FindControl(window);
  if (!control) return DefWindowProcW(window, msg, wParam, lParam);
  const TPin pin(*control);
  LRESULT result = 0;
  GuardCallback([&] { result = control->Perform(msg, wParam, lParam); });
  if (msg == WM_NCDESTROY && control->FHandle == window) control->ForgetHandle();
  return result;
}

HWND TWinControl::GetHandle() {
  if (FHandle || FDetached) return FHandle;
  const TPin pin(*this);
  if (GetParent()) GetParent()->HandleNeeded();  // That makes the visible children's windows too.
  if (FHandle || FDetached) return FHandle;
  CreateWnd();
  if (GetParent()) UpdateZOrder();
  for (TControl* const child : Snapshot(FControls)) {
    if (auto* const window = dynamic_cast<TWinControl*>(child)) window->UpdateShowing();
  }
  return FHandle;
}

void TWinControl::CreateParams(TCreateParams& params) {
  params.WindowClassStyle = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
  params.Style = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
  params.WndParent = GetParent() ? GetParent()->PeekHandle() : nullptr;
}

void TWinControl::CreateWnd() {
  TCreateParams params;
  CreateParams(params);
  if ((params.Style & WS_CHILD) != 0 && !params.WndParent) {
    throw EInvalidOperation(L"Control '" + GetName() + L"' has no parent window");
  }
  const std::wstring type =
      params.SystemClass ? params.SystemClass : HostWindowClass(params.WindowClassStyle);
  const HWND window = CreateWindowExW(params.ExStyle, type.c_str(), GetText().c_str(),
                                      params.Style | (GetEnabled() ? 0 : WS_DISABLED), GetLeft(),
                                      GetTop(), GetWidth(), GetHeight(), params.WndParent, nullptr,
                                      GetModuleHandleW(nullptr), nullptr);
  if (!window) throw EOutOfResources(L"Cannot create the window of a " + std::wstring(ClassName()));

  Windows[window] = this;
  FHandle = window;
  FIsSystemControl = params.SystemClass != nullptr;
  FSystemProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowCallback)));
  TControlCanvas::ReleaseAll();
  if (FIsSystemControl) Send(window, WM_SETFONT, AsWParam(GetFont().GetHandle()));
  FollowWindow();
}

void TWinControl::DestroyWnd() {
  const HWND window = FHandle;
  TControlCanvas::ReleaseAll();
  ReleaseWindow(window);
  if (FHandle == window) ForgetHandle();
}

void TWinControl::ReleaseWindow(HWND window) {
  std::vector<std::pair<HWND, WNDPROC>> busy;
  for (auto& [other, call] : SystemCalls) {
    if (call.Released || (other != window && !IsChild(window, other))) continue;
    call.Released = true;
    busy.emplace_back(other, call.SystemProc);
  }
  // Sparing sends messages, which may change the calls under way.
  for (const auto& [other, systemProc] : busy) {
    if (TWinControl* const control = FindControl(other)) control->ForgetHandle();
    Spare(other, systemProc);
  }
  const auto own = std::ranges::find(busy, window, &std::pair<HWND, WNDPROC>::first);
  if (own == busy.end()) DestroyWindow(window);
}

void TWinControl::DestroyHandle() {
  if (!FHandle) return;
  const TPin pin(*this);
  if (!FDetached) {
    // The children live on, so each must save its state before the system takes its window.
    for (TControl* const child : Snapshot(FControls)) {
      if (auto* const window = dynamic_cast<TWinControl*>(child)) window->DestroyHandle();
    }
  }
  if (FHandle) DestroyWnd();
}

void TWinControl::ForgetHandle() noexcept {
  TControlCanvas::ReleaseAll();
  Windows.erase(std::exchange(FHandle, nullptr));
  FWindowShown = false;
}

void TWinControl::RecreateWnd() {
  if (!FHandle) return;
  const TPin pin(*this);
  const bool hadFocus = Focused();
  DestroyHandle();
  Realign();
  UpdateShowing();
  if (hadFocus && FHandle) ::SetFocus(FHandle);
}

void TWinControl::UpdateShowing() {
  const bool hasPlace = GetParent() ? GetParent()->HandleAllocated() : IsTopLevel();
  const bool wanted = IsTopLevel() ? GetVisible() : IsDisplayed();
  const bool showing = hasPlace && wanted && !IsLoading() && !FDetached;
  const TPin pin(*this);
  if (showing) HandleNeeded();
  if (FHandle && std::exchange(FWindowShown, showing) != showing) ShowingChanged(showing);
}

void TWinControl::ShowingChanged(bool showing) {
  SetWindowPos(FHandle, nullptr, 0, 0, 0, 0,
               (showing ? SWP_SHOWWINDOW : SWP_HIDEWINDOW) | SWP_NOMOVE | SWP_NOSIZE |
                   SWP_NOZORDER | SWP_NOACTIVATE);
}

void TWinControl::Rearranged(bool newParent) {
  if (newParent) {
    DestroyHandle();
    UpdateShowing();
  } else {
    UpdateZOrder();
  }
}

// The window goes just behind that of the next sibling in front of it.
void TWinControl::UpdateZOrder() {
  if (!FHandle) return;
  HWND inFront = HWND_TOP;
  if (GetParent()) {
    const std::vector<TControl*>& siblings = GetParent()->FControls;
    for (auto sibling = siblings.rbegin(); *sibling != this; ++sibling) {
      if (const HWND window = static_cast<TWinControl*>(*sibling)->FHandle) inFront = window;
    }
  }
  SetWindowPos(FHandle, inFront, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TWinControl::ApplyBounds(const TRect& bounds) {
  const TRect old = std::exchange(FBounds, bounds);
  if (FHandle && !IsIconic(FHandle)) {
    CarryExceptions([&] {
      return SetWindowPos(FHandle, nullptr, bounds.Left, bounds.Top, bounds.Width(),
                          bounds.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    });
  } else if (bounds.Size() != old.Size()) {
    Realign();
  }
}

// Takes over a position or size that the user or the system has given the window.
void TWinControl::FollowWindow() {
  if (!FHandle || IsIconic(FHandle)) return;
  // Not GetParent: a control that leaves its parent hears of its window's end after it has left.
  const bool isChild = (GetWindowLongW(FHandle, GWL_STYLE) & WS_CHILD) != 0;
  const TPoint origin = isChild ? ClientOrigin(GetAncestor(FHandle, GA_PARENT)) : TPoint{};
  const TRect bounds = WindowBounds(FHandle).Moved(-origin);
  const TRect old = std::exchange(FBounds, bounds);
  if (bounds == old) return;
  TControlCanvas::ReleaseAll();
  RequestAlign();
  if (bounds.Size() == old.Size()) return;
  Realign();
  if (!IsLoading() && !FDetached) Resize();
}

TRect TWinControl::GetNonClientMargins() const {
  if (FHandle && !IsIconic(FHandle)) {
    RECT area{};
    ::GetClientRect(FHandle, &area);
    const TRect client = FromSystem(area).Moved(ClientOrigin(FHandle));
    const TRect outer = WindowBounds(FHandle);
    // A window too small for its own border says nothing about the border's size.
    if (!client.IsEmpty()) {
      return {client.Left - outer.Left, client.Top - outer.Top, outer.Right - client.Right,
              outer.Bottom - client.Bottom};
    }
  }
  TCreateParams params;
  const_cast<TWinControl*>(this)->CreateParams(params);  // NOLINT: it only describes.
  RECT frame{};
  AdjustWindowRectEx(&frame, params.Style, FALSE, params.ExStyle);
  return {-frame.left, -frame.top, frame.right, frame.bottom};
}

TPoint TWinControl::GetScreenOrigin() const {
  return FHandle ? ClientOrigin(FHandle) : TControl::GetScreenOrigin();
}

void TWinControl::WndProc(TMessage& message) {
  if (TMouseTracker::Route(*this, message)) return;
  if (const HWND child = ReportingWindow(message)) return Reflect(message, child);
  switch (message.Msg) {
    case WM_MOUSEACTIVATE: return WMMouseActivate(message);
    case WM_NCHITTEST: return WMNCHitTest(message);
    case WM_NCPAINT: return WMNCPaint(message);
    case WM_TIMER: return WMTimer(message);
    case CM_STYLECHANGED: return Restyle();
    case WM_PRINT: return Print(message.GetDC(), message.LParam);
    case WM_PRINTCLIENT:
      return FIsSystemControl ? DefaultHandler(message) : PaintClient(message.GetDC());
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR: return HandleKey(message);
    case Reflected(WM_CTLCOLORBTN):
    case Reflected(WM_CTLCOLOREDIT):
    case Reflected(WM_CTLCOLORLISTBOX):
    case Reflected(WM_CTLCOLORSTATIC): return ProvideColors(message);
    case WM_SETFOCUS: DefaultHandler(message); return FocusReceived();
    case WM_WINDOWPOSCHANGED: FollowWindow(); return DefaultHandler(message);
    default: return TControl::WndProc(message);
  }
}

void TWinControl::DefaultHandler(TMessage& message) {
  if (!FHandle) return;
  if (!FStyleHook && !FDetached && IsCustomStyleActive()) FStyleHook = TStyleHook::For(*this);
  if (FStyleHook) return FStyleHook->WndProc(message);
  CallSystem(message);
}

void TWinControl::CallSystem(TMessage& message) {
  if (!FHandle || (message.Msg >= CM_BASE && message.Msg <= Reflected(WM_USER - 1))) return;
  const HWND window = FHandle;
  // The host's own windows keep no memory in the system that a handler could take from them.
  const bool isSystem = FIsSystemControl;
  if (isSystem) BeginSystemCall(window, FSystemProc);
  const TScopeGuard done([window, isSystem] {
    if (isSystem) EndSystemCall(window);
  });
  message.Result =
      CallWindowProcW(FSystemProc, window, message.Msg, message.WParam, message.LParam);
}

void TWinControl::Reflect(TMessage& message, HWND child) {
  if (TWinControl* const control = FindControl(child); control && control != this) {
    message.Result = control->Perform(Reflected(message.Msg), message.WParam, message.LParam);
  } else {
    DefaultHandler(message);
  }
}

void TWinControl::WMMouseActivate(TMessage& message) { DefaultHandler(message); }

void TWinControl::WMNCHitTest(TMessage& message) { DefaultHandler(message); }

void TWinControl::WMNCPaint(TMessage& message) { DefaultHandler(message); }

void TWinControl::WMTimer(TMessage& message) { DefaultHandler(message); }

void TWinControl::WMSize(TMessage& message) {
  DefaultHandler(message);
  Realign();
}

void TWinControl::CMEnabledChanged(TMessage& message) {
  if (!GetEnabled()) GiveUpFocus();
  if (FHandle) EnableWindow(FHandle, GetEnabled());
  TControl::CMEnabledChanged(message);
}

void TWinControl::CMFontChanged(TMessage& message) {
  if (FHandle && FIsSystemControl) Send(FHandle, WM_SETFONT, AsWParam(GetFont().GetHandle()));
  TControl::CMFontChanged(message);
}

void TWinControl::CMTextChanged(TMessage& /*message*/) {
  if (FHandle) Send(FHandle, WM_SETTEXT, 0, AsLParam(std::wstring(FText).c_str()));
}

void TWinControl::CMVisibleChanged(TMessage& /*message*/) {
  if (!GetVisible() && GetParent()) GiveUpFocus();
  UpdateShowing();
}

}  // namespace lumora::host
