// How a windowed control paints: on the screen, and into a device context that it is given.

#include <algorithm>

#include "host/graphics/handles.h"
#include "host/ui/paint_session.h"
#include "host/ui/standard/common_controls.h"
#include "host/ui/theme.h"
#include "host/ui/win_control.h"
#include "host/ui/window_bounds.h"
#include "host/ui/window_proc_hook.h"

namespace lumora::host {
namespace {

/// Has `paint` draw on a copy of the corner of `dc`, and puts the result back. Wine's owner-drawn
/// controls clip wrongly in a context whose origin has been moved.
template <class Paint>
void PaintUnshifted(HDC dc, TSize size, const Paint& paint) {
  // What lies beyond the clip's far corner is never seen, however large the control.
  RECT clip{};
  if (GetClipBox(dc, &clip) == NULLREGION) return;
  size = {std::clamp<int>(clip.right, 0, size.Width), std::clamp<int>(clip.bottom, 0, size.Height)};
  const TBitmapHandle buffer(CreateCompatibleBitmap(dc, size.Width, size.Height));
  const TMemoryDC memory(CreateCompatibleDC(dc));
  if (!buffer || !memory) return paint(dc);
  const TSelectedObject selected(memory.Get(), buffer.Get());
  BitBlt(memory.Get(), 0, 0, size.Width, size.Height, dc, 0, 0, SRCCOPY);
  {
    const TSavedDC saved(memory.Get());
    paint(memory.Get());
  }
  BitBlt(dc, 0, 0, size.Width, size.Height, memory.Get(), 0, 0, SRCCOPY);
}

void PrintChildren(HWND parent, HDC dc) {
  const HWND first = GetWindow(parent, GW_CHILD);
  for (HWND child = first ? GetWindow(first, GW_HWNDLAST) : nullptr; child;
       child = GetWindow(child, GW_HWNDPREV)) {
    if ((GetWindowLongW(child, GWL_STYLE) & WS_VISIBLE) == 0) continue;
    const TSavedDC saved(dc);
    Confine(dc, BoundsIn(parent, child));
    if (TWinControl* const control = FindControl(child)) {
      control->PaintTo(dc, 0, 0);
    } else {
      // A part of a system control, such as the edit of a combo box or a list view's header.
      Send(child, WM_ERASEBKGND, AsWParam(dc));
      PaintUnshifted(dc, BoundsIn(parent, child).Size(),
                     [&](HDC target) { Send(child, WM_PAINT, AsWParam(target)); });
      PrintChildren(child, dc);
    }
  }
}

/// Prints the SB_HORZ or SB_VERT bar of a window's frame, if it has that one. Wine cannot, so a
/// scroll-bar control in the same state stands in for it, out of sight beside the client area.
void PrintScrollBar(HWND window, int bar, HDC dc, const TRect& area) {
  const bool vertical = bar == SB_VERT;
  if ((GetWindowLongW(window, GWL_STYLE) & (vertical ? WS_VSCROLL : WS_HSCROLL)) == 0) return;
  const TWindowHandle twin(CreateWindowExW(WS_EX_NOPARENTNOTIFY, L"ScrollBar", nullptr,
                                           WS_CHILD | WS_VISIBLE | (vertical ? SBS_VERT : SBS_HORZ),
                                           -area.Width(), 0, area.Width(), area.Height(), window,
                                           nullptr, nullptr, nullptr));
  SCROLLINFO state{sizeof state, SIF_RANGE | SIF_PAGE | SIF_POS, 0, 0, 0, 0, 0};
  GetScrollInfo(window, bar, &state);
  state.fMask |= SIF_DISABLENOSCROLL;
  SetScrollInfo(twin.Get(), SB_CTL, &state, FALSE);
  if (!IsWindowEnabled(window)) {
    // Not EnableWindow, which would take the thumb away too.
    SetWindowLongW(twin.Get(), GWL_STYLE, GetWindowLongW(twin.Get(), GWL_STYLE) | WS_DISABLED);
  }
  const TSavedDC saved(dc);
  POINT corner{};
  LPtoDP(dc, &corner, 1);
  SetBrushOrgEx(dc, corner.x, corner.y, nullptr);  // The classic track is a pattern.
  Confine(dc, area);
  Send(twin.Get(), WM_PAINT, AsWParam(dc));
}

/// A system control that follows the visual style has an edit's border in place of the sunken edge.
void PrintClientEdge(HWND window, HDC dc, RECT frame) {
  const TRect outer = FromSystem(frame);
  DrawEdge(dc, &frame, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
  if (!GetWindowTheme(window)) return;
  const TSavedDC saved(dc);
  ExcludeClipRect(dc, frame.left, frame.top, frame.right, frame.bottom);
  TTheme(VSCLASS_EDIT).DrawBackground(dc, EP_EDITBORDER_NOSCROLL, EPSN_NORMAL, outer);
}

/// Gives a stand-in the plain track that a themed bar has in a frame.
void ProvideTrackBrush(TMessage& message, const TWndMethod& next) {
  if (message.Msg == WM_CTLCOLORSCROLLBAR && TTheme::IsActive()) {
    message.Result = AsLParam(GetSysColorBrush(COLOR_BTNFACE));
  } else {
    next(message);
  }
}

void PrintScrollBars(TWinControl& control, HDC dc, const TRect& client) {
  const HWND window = control.PeekHandle();
  const LONG bars = GetWindowLongW(window, GWL_STYLE) & (WS_VSCROLL | WS_HSCROLL);
  if (bars == 0) return;
  const TWindowProcHook hook(control, &ProvideTrackBrush);
  const TRect corner = Bounds(client.Right, client.Bottom, GetSystemMetrics(SM_CXVSCROLL),
                              GetSystemMetrics(SM_CYHSCROLL));
  const bool both = bars == (WS_VSCROLL | WS_HSCROLL);
  if (both) {
    const RECT area = ToSystem(corner);
    FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE));
  }
  const int overlap = both ? 1 : 0;  // Wine's bars reach into the corner.
  PrintScrollBar(window, SB_VERT, dc,
                 {corner.Left, client.Top, corner.Right, corner.Top + overlap});
  PrintScrollBar(window, SB_HORZ, dc,
                 {client.Left, corner.Top, corner.Left + overlap, corner.Bottom});
}

}  // namespace

const TBrush& TWinControl::GetBrush() {
  FBrush.SetColor(GetShownColor(GetColor(), seClient));
  return FBrush;
}

void TWinControl::Invalidate() {
  if (FHandle) InvalidateRect(FHandle, nullptr, TRUE);
}

void TWinControl::Update() {
  if (FHandle) UpdateWindow(FHandle);
}

void TWinControl::Repaint() {
  Invalidate();
  Update();
}

void TWinControl::Restyle() {
  const TPin pin(*this);
  if (FHandle)
    RedrawWindow(FHandle, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
  for (TControl* const child : Snapshot(FControls)) {
    if (child) child->Perform(CM_STYLECHANGED);
  }
}

void TWinControl::ProvideColors(TMessage& message) {
  SetTextColor(message.GetDC(), ColorToRGB(GetShownColor(GetFont().GetColor(), seFont)));
  SetBkColor(message.GetDC(), ColorToRGB(GetBrush().GetColor()));
  message.Result = AsLParam(GetBrush().GetHandle());
}

void TWinControl::WMEraseBkgnd(TMessage& message) {
  if (FIsSystemControl) return DefaultHandler(message);
  // The screen is never erased; the buffer is, when WM_PAINT follows.
  if (!FHandle || WindowFromDC(message.GetDC()) != FHandle || FControlState.Contains(csPaintCopy)) {
    const RECT client = ToSystem(GetClientRect());
    FillRect(message.GetDC(), &client, GetBrush().GetHandle());
  }
  message.Result = TRUE;
}

void TWinControl::WMPaint(TMessage& message) {
  if (FIsSystemControl && message.GetDC()) {
    PaintUnshifted(message.GetDC(), GetClientRect().Size(), [this](HDC target) {
      TMessage paint{WM_PAINT, AsWParam(target)};
      DefaultHandler(paint);
    });
  } else if (FIsSystemControl) {
    DefaultHandler(message);
  } else if (message.GetDC()) {
    PaintClient(message.GetDC());
  } else if (FHandle) {
    PaintBuffered();
  }
}

void TWinControl::PaintWindow(HDC dc) {
  if (FIsSystemControl) Perform(WM_PAINT, AsWParam(dc));
}

void TWinControl::PaintBuffered() {
  const TPaintSession session(FHandle);
  const TRect area = session.GetArea();
  if (area.IsEmpty()) return;
  const TBitmapHandle buffer(CreateCompatibleBitmap(session.GetDC(), area.Width(), area.Height()));
  if (!buffer) return PaintClient(session.GetDC());

  const TMemoryDC memory(CreateCompatibleDC(session.GetDC()));
  const HDC dc = memory.Get();
  const TSelectedObject selected(dc, buffer.Get());
  MoveWindowOrg(dc, -area.Left, -area.Top);
  const RECT whole = ToSystem(area);
  FillRect(dc, &whole, GetBrush().GetHandle());  // For controls that neither erase nor paint all.
  Perform(WM_ERASEBKGND, AsWParam(dc));
  PaintClient(dc);
  BitBlt(session.GetDC(), area.Left, area.Top, area.Width(), area.Height(), dc, area.Left, area.Top,
         SRCCOPY);
}

void TWinControl::PaintClient(HDC dc) {
  {
    const TSavedDC saved(dc);
    PaintWindow(dc);
  }
  PaintGraphicControls(dc, nullptr);
}

void TWinControl::PaintGraphicControls(HDC dc, const TControl* first) {
  const auto begin = first ? std::ranges::find(FControls, first) : FControls.begin();
  const std::vector<TWeak<TControl>> children(
      begin, std::find_if(begin, FControls.end(), Is<TWinControl>));
  for (TControl* const child : children) {
    if (!child || child->GetParent() != this || !child->IsDisplayed()) continue;
    const RECT bounds = ToSystem(child->GetBoundsRect());
    if (!RectVisible(dc, &bounds)) continue;
    const TSavedDC saved(dc);
    Confine(dc, child->GetBoundsRect());
    child->Perform(WM_PAINT, AsWParam(dc));
  }
}

void TWinControl::PaintTo(HDC dc, int x, int y) {
  const TPin pin(*this);
  const TScopedControlState copying(*this, csPaintCopy);
  const TSavedDC saved(dc);
  HandleNeeded();
  Confine(dc, Bounds(x, y, GetWidth(), GetHeight()));
  Print(dc, PRF_NONCLIENT | PRF_ERASEBKGND | PRF_CLIENT | PRF_CHILDREN);
}

// Done here and not by the system, whose WM_PRINT leaves parts out under Wine.
void TWinControl::Print(HDC dc, LPARAM flags) {
  const TSavedDC saved(dc);
  const bool whole = (flags & PRF_NONCLIENT) != 0;
  if (whole) PrintNonClient(dc);
  Confine(dc, GetClientRect().Moved(whole ? GetNonClientMargins().TopLeft() : TPoint{}));
  if ((flags & PRF_ERASEBKGND) != 0) Perform(WM_ERASEBKGND, AsWParam(dc));
  if ((flags & PRF_CLIENT) != 0) Perform(WM_PAINT, AsWParam(dc));
  if ((flags & PRF_CHILDREN) != 0 && FHandle) PrintChildren(FHandle, dc);
}

void TWinControl::PrintNonClient(HDC dc) {
  RECT frame{0, 0, GetWidth(), GetHeight()};
  if ((GetWindowLongW(FHandle, GWL_STYLE) & WS_CAPTION) == WS_BORDER) {
    FrameRect(dc, &frame, GetSysColorBrush(COLOR_WINDOWFRAME));
    InflateRect(&frame, -1, -1);
  }
  if ((GetWindowLongW(FHandle, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) != 0) {
    PrintClientEdge(FHandle, dc, frame);
  }
  PrintScrollBars(*this, dc, GetClientRect().Moved(GetNonClientMargins().TopLeft()));
  TMessage print{WM_PRINT, AsWParam(dc), PRF_NONCLIENT};
  DefaultHandler(print);
}

}  // namespace lumora::host
