#include "host/ui/mouse_tracker.h"

#include "host/ui/screen.h"

namespace lumora::host {
namespace {

TWeak<TControl> Hovered;
TWeak<TControl> Captor;
HWND CaptureWindow = nullptr;
TMouseButton CaptureButton = mbLeft;

/// The window that gets the mouse messages of `control`.
HWND WindowOf(const TControl* control) {
  const auto* window = dynamic_cast<const TWinControl*>(control);
  if (control && !window) window = control->GetParent();
  return window ? window->PeekHandle() : nullptr;
}

TControl& ControlAt(TWinControl& window, TPoint point) {
  TControl* const child = window.GraphicControlAt(point);
  return child ? *child : window;
}

void SetHovered(TControl* control) {
  if (control == Hovered) return;
  const TWeak next(control);
  if (TControl* const previous = std::exchange(Hovered, {})) previous->Perform(CM_MOUSELEAVE);
  if (!next || Hovered) return;
  Hovered = next;
  next->Perform(CM_MOUSEENTER);
}

void HoverOver(TWinControl& window, TPoint point) {
  TRACKMOUSEEVENT request{sizeof request, TME_LEAVE, window.PeekHandle(), 0};
  TrackMouseEvent(&request);
  SetHovered(window.GetClientRect().Contains(point) ? &ControlAt(window, point) : nullptr);
}

bool ShowCursorOf(TWinControl& window, TMessage& message) {
  if (message.WParam != AsWParam(window.PeekHandle()) || LOWORD(message.LParam) != HTCLIENT) {
    return false;
  }
  TCursor cursor = ControlAt(window, window.ScreenToClient(TScreen::GetCursorPos())).GetCursor();
  if (cursor == crDefault) cursor = window.GetCursor();
  if (cursor == crDefault) return false;
  ::SetCursor(TScreen::GetCursorHandle(cursor));
  message.Result = TRUE;
  return true;
}

}  // namespace

bool TMouseTracker::Route(TWinControl& window, TMessage& message) {
  if (message.Msg == WM_MOUSEMOVE || IsButtonMessage(message.Msg)) {
    return RouteToChild(window, message);
  }
  if (message.Msg == WM_SETCURSOR) return ShowCursorOf(window, message);
  const TWeak alive(&window);
  if (message.Msg == WM_MOUSELEAVE && !CaptureWindow && WindowOf(Hovered) == window.PeekHandle()) {
    SetHovered(nullptr);
  } else if (message.Msg == WM_CAPTURECHANGED && CaptureWindow == window.PeekHandle() &&
             message.LParam != AsLParam(CaptureWindow)) {
    CancelCapture();
  }
  return !alive;
}

bool TMouseTracker::RouteToChild(TWinControl& window, TMessage& message) {
  // A captor that has been freed or has moved to another parent leaves its capture behind.
  if (CaptureWindow && WindowOf(Captor) != CaptureWindow) ReleaseCapture();
  const bool captured = CaptureWindow && CaptureWindow == window.PeekHandle();
  const TWeak target(captured ? Captor.Get() : &ControlAt(window, message.GetPoint()));
  if (!captured && window.HandleAllocated()) HoverOver(window, message.GetPoint());
  if (target == &window) return false;
  if (target) {
    const TPoint point = message.GetPoint() - target->GetBoundsRect().TopLeft();
    message.Result = target->Perform(message.Msg, message.WParam, MAKELPARAM(point.X, point.Y));
  }
  return true;
}

void TMouseTracker::Entered(TControl& control) { Hovered = &control; }

void TMouseTracker::Left(const TControl& control) {
  if (Hovered == &control) Hovered = nullptr;
}

void TMouseTracker::Forget(const TControl& control) {
  if (Hovered == &control) Hovered = nullptr;
  // The capture window stays, so that the next mouse message still ends the capture.
  if (Captor == &control) Captor = nullptr;
}

void TMouseTracker::FindHoveredControl() {
  if (CaptureWindow) return;
  const TPoint point = TScreen::GetCursorPos();
  if (TWinControl* const window = FindControl(WindowFromPoint(ToSystem(point)))) {
    HoverOver(*window, window->ScreenToClient(point));
  } else {
    SetHovered(nullptr);
  }
}

void TMouseTracker::CursorChanged(const TControl& control) {
  if (Hovered != &control) return;
  const HWND window = WindowOf(&control);
  Send(window, WM_SETCURSOR, AsWParam(window), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
}

void TMouseTracker::Capture(TControl& control, TMouseButton button) {
  const HWND window = WindowOf(&control);
  if (!window || Captor == &control) return;
  const TWeak captor(&control);
  SetCapture(window);
  Captor = captor;
  CaptureWindow = window;
  CaptureButton = button;
}

bool TMouseTracker::Release(const TControl& control, TMouseButton button) {
  if (Captor != &control || CaptureButton != button) return false;
  Captor = nullptr;
  CaptureWindow = nullptr;
  ReleaseCapture();
  return true;
}

// Something else has taken the mouse, so the release will never come: end the press as if the
// pointer had been dragged off the control and let go.
void TMouseTracker::CancelCapture() {
  const TWeak captor = std::exchange(Captor, {});
  CaptureWindow = nullptr;
  if (!captor || captor->IsDestroying()) return;
  captor->FControlState.Exclude(csClicked);
  SetHovered(nullptr);
  if (!captor) return;
  const TPin pin(*captor);
  captor->MouseUp(CaptureButton, {}, -1, -1);
}

}  // namespace lumora::host
