/*
 * Turns a native control's notifications into events that fire from a posted message, not from
 * inside the control's own call. WndProc hands reflected WM_COMMAND and WM_NOTIFY to Command and
 * Notify; Notify here calls Report, which posts CM_USERACTION, and WndProc passes that on to Fire.
 * FIgnoresNotifications is raised in Tell and while the window is created or destroyed, so that
 * what the program does there is not taken for a deed of the user's.
 */
#include "host/ui/standard/system_control.h"

#include "host/core/class_info.h"
#include "host/ui/standard/common_controls.h"
#include "host/ui/standard/usual_properties.h"

namespace lumora::host {

const TClassInfo& TSystemControl::Class() {
  using Self = TSystemControl;
  static const auto info = DescribeClass<Self, TWinControl>(
      L"TSystemControl",
      {
          RepublishAll(
              L"Align, Anchors, BiDiMode, Constraints, Enabled, Font, ParentBiDiMode, "
              L"ParentFont, ParentShowHint, PopupMenu, ShowHint, StyleElements, "
              L"StyleName, TabOrder, Visible, OnEnter, OnExit, OnMouseEnter, OnMouseLeave"),
          UsualDragProperties,
          Republish(L"TabStop").Default(true),
          ControlBorderStyle(Property(L"BorderStyle", &Self::GetBorderStyle, &Self::SetBorderStyle)
                                 .Default(bsSingle)
                                 .Unpublished()),
      });
  return info;
}

TSystemControl::TSystemControl(TSize size) {
  FControlStyle = {csDoubleClicks};
  SetSize(size.Width, size.Height);
  SetTabStop(true);
}

void TSystemControl::InitField(TBorderStyle border) {
  FBorderStyle = border;
  InitColor(clWindow, false);
}

void TSystemControl::SetBorderStyle(TBorderStyle style) {
  // CreateParams turns the border into a window style, so a real change needs a new window;
  // setting the same style again leaves the window alone.
  if (std::exchange(FBorderStyle, style) != style) RecreateWnd();
}

LRESULT TSystemControl::Tell(UINT message, WPARAM wParam, LPARAM lParam) {
  if (!HandleAllocated()) return 0;
  const TPin pin(*this);
  const TScopedValue ignoring(FIgnoresNotifications, true);
  return Send(PeekHandle(), message, wParam, lParam);
}

std::wstring TSystemControl::ReadWindowText() {
  // One character more for the terminator, which WM_GETTEXT counts in the size it is given. For
  // "abc" the buffer holds 4 and the text is cut at index 3; without a window both calls give 0
  // and the result is empty.
  std::wstring text(Tell(WM_GETTEXTLENGTH) + 1, L'\0');
  Tell(WM_GETTEXT, text.size(), AsLParam(text.data()));
  return text.substr(0, text.find(L'\0'));
}

bool TSystemControl::ChangesColors(const TMessage& message) {
  return message.Msg == CM_COLORCHANGED || message.Msg == CM_FONTCHANGED ||
         message.Msg == CM_STYLECHANGED;
}

void TSystemControl::Notify(const NMHDR& header) {
  if (header.code == NM_CLICK) Report(TUserAction::Click);
  if (header.code == NM_DBLCLK) Report(TUserAction::DblClick);
}

void TSystemControl::Report(TUserAction action) {
  // One deed of the user's can come as several notifications.
  if (action == TUserAction::Change && std::exchange(FChangePending, true)) return;
  if (HandleAllocated()) PostMessageW(PeekHandle(), CM_USERACTION, static_cast<WPARAM>(action), 0);
}

void TSystemControl::Fire(TUserAction action) {
  switch (action) {
    case TUserAction::Click: return Click();
    case TUserAction::DblClick: return DblClick();
    // Cleared before Change runs, so that a further change made by a handler is posted again
    // instead of being dropped by Report.
    case TUserAction::Change: FChangePending = false; return Change();
  }
}

void TSystemControl::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  if (FBorderStyle != bsNone) params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TSystemControl::CreateWnd() {
  // The window classes must be registered before the base creates a window of one of them.
  const INITCOMMONCONTROLSEX classes{
      sizeof classes, ICC_LISTVIEW_CLASSES | ICC_TREEVIEW_CLASSES | ICC_USEREX_CLASSES};
  InitCommonControlsEx(&classes);
  FChangePending = false;  // It went with the last window.
  // Covers the base's creation only: an override that fills the window afterwards has to go
  // through Tell to stay unheard.
  const TScopedValue ignoring(FIgnoresNotifications, true);
  TWinControl::CreateWnd();
}

// A window that empties itself on its way out must not empty the wrapper too.
void TSystemControl::DestroyWnd() {
  const TScopedValue ignoring(FIgnoresNotifications, true);
  TWinControl::DestroyWnd();
}

void TSystemControl::WndProc(TMessage& message) {
  switch (message.Msg) {
    case Reflected(WM_COMMAND):
      if (!FIgnoresNotifications) Command(HIWORD(message.WParam));
      return;
    case Reflected(WM_NOTIFY):
      if (!FIgnoresNotifications) Notify(message.GetData<NMHDR>());
      return;
    case CM_USERACTION: return Fire(static_cast<TUserAction>(message.WParam));
    default: return TWinControl::WndProc(message);
  }
}

}  // namespace lumora::host
