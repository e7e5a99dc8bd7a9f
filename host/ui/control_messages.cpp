// What a control does with its messages, the mouse's above all.

#include "host/ui/control.h"
#include "host/ui/mouse_tracker.h"

namespace lumora::host {

void TControl::WndProc(TMessage& message) {
  // Button messages are taken out first: one handler works out button and action from the number,
  // in place of a case for each.
  if (TMouseTracker::IsButtonMessage(message.Msg)) return HandleMouseButton(message);
  switch (message.Msg) {
    case WM_ERASEBKGND: return WMEraseBkgnd(message);
    case WM_PAINT: return WMPaint(message);
    case WM_MOVE: return WMMove(message);
    case WM_SIZE: return WMSize(message);
    case CM_COLORCHANGED: return CMColorChanged(message);
    case CM_DIALOGCHAR: return CMDialogChar(message);
    case CM_ENABLEDCHANGED: return CMEnabledChanged(message);
    case CM_FONTCHANGED: return CMFontChanged(message);
    case CM_MOUSEENTER:
      // The tracker is told before the control's own handler runs, and the parent hears of it
      // last. FParent is read after the handler, which may have changed it.
      TMouseTracker::Entered(*this);
      CMMouseEnter(message);
      if (FParent) FParent->Perform(CM_CHILDMOUSEENTER);
      return;
    case CM_MOUSELEAVE: TMouseTracker::Left(*this); return CMMouseLeave(message);
    case CM_STYLECHANGED: return Invalidate();
    case CM_TEXTCHANGED: return CMTextChanged(message);
    case CM_VISIBLECHANGED: return CMVisibleChanged(message);
    case WM_MOUSEMOVE:
      DefaultHandler(message);
      // DefaultHandler may have detached the control, in which case no event is raised.
      if (!FDetached) MouseMove(GetShiftState(), message.GetPoint().X, message.GetPoint().Y);
      return;
    default: return DefaultHandler(message);
  }
}

void TControl::DefaultHandler(TMessage& /*message*/) {}

void TControl::WMEraseBkgnd(TMessage& message) { DefaultHandler(message); }

void TControl::WMPaint(TMessage& message) { DefaultHandler(message); }

void TControl::WMMove(TMessage& message) { DefaultHandler(message); }

void TControl::WMSize(TMessage& message) { DefaultHandler(message); }

void TControl::CMColorChanged(TMessage& /*message*/) {
  Invalidate();
  PassOnToChildren();
}

void TControl::CMDialogChar(TMessage& /*message*/) {}

void TControl::CMEnabledChanged(TMessage& /*message*/) { Invalidate(); }

void TControl::CMFontChanged(TMessage& /*message*/) {
  Invalidate();
  PassOnToChildren();
}

void TControl::CMMouseEnter(TMessage& /*message*/) { OnMouseEnter(this); }

void TControl::CMMouseLeave(TMessage& /*message*/) { OnMouseLeave(this); }

void TControl::CMTextChanged(TMessage& /*message*/) {}

void TControl::CMVisibleChanged(TMessage& /*message*/) { InvalidateBounds(); }

void TControl::Click() { OnClick(this); }

void TControl::DblClick() { OnDblClick(this); }

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y) { OnMouseMove(this, shift, x, y); }

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  OnMouseUp(this, button, shift, x, y);
}

void TControl::Resize() { OnResize(this); }

void TControl::HandleMouseButton(TMessage& message) {
  // The system numbers these messages down, up, double click, for the left, right, middle button.
  enum TAction { Down, Up, Double };
  // The division gives the button and the remainder the action. WM_RBUTTONUP is 4 above
  // WM_LBUTTONDOWN: 4 / 3 is 1, mbRight, and 4 % 3 is 1, Up. TMouseButton and TAction must
  // therefore keep their order.
  const auto button = static_cast<TMouseButton>((message.Msg - WM_LBUTTONDOWN) / 3);
  const auto action = static_cast<TAction>((message.Msg - WM_LBUTTONDOWN) % 3);
  TShiftState shift = GetShiftState();
  // GetShiftState leaves ssDouble unset, so it is added here. Without csDoubleClicks the second
  // press counts as an ordinary one and can lead to a second Click.
  shift.Set(ssDouble, action == Double && FControlStyle.Contains(csDoubleClicks));

  DefaultHandler(message);
  if (FDetached) return;
  if (action == Up) {
    ReleaseMouse(button, shift, message.GetPoint());
  } else {
    PressMouse(button, shift, message.GetPoint());
  }
}

void TControl::PressMouse(TMouseButton button, TShiftState shift, TPoint point) {
  // Capturing comes before the events, so the release reaches this control even if the mouse has
  // left it by then.
  if (FControlStyle.Contains(csCaptureMouse)) TMouseTracker::Capture(*this, button);
  if (button == mbLeft && FControlStyle.Contains(csClickEvents)) {
    // A double press does not set csClicked, so the release after it raises no Click. Down, up,
    // double, up gives one Click and one DblClick.
    if (shift.Contains(ssDouble)) {
      DblClick();
    } else {
      FControlState.Include(csClicked);
    }
  }
  // DblClick may have detached the control, and then MouseDown is skipped.
  if (!FDetached) MouseDown(button, shift, point.X, point.Y);
}

void TControl::ReleaseMouse(TMouseButton button, TShiftState shift, TPoint point) {
  const bool wasCaptured = TMouseTracker::Release(*this, button);
  if (button == mbLeft && FControlState.Contains(csClicked)) {
    // Cleared before Click runs, since a handler may process further messages. It is cleared for a
    // release outside the client area too, which cancels the click.
    FControlState.Exclude(csClicked);
    if (GetClientRect().Contains(point)) Click();
  }
  // Click comes before MouseUp, and a handler that detaches the control there suppresses MouseUp.
  if (!FDetached) MouseUp(button, shift, point.X, point.Y);
  // The mouse may have been let go over another control, so the hovered one is looked up anew once
  // the capture has ended.
  if (wasCaptured) TMouseTracker::FindHoveredControl();
}

}  // namespace lumora::host
