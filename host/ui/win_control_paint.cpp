// How a windowed control paints: on the screen, and into a device context that it is given.

#include <algorithm>

#include "host/graphics/handles.h"
#include "host/ui/win_control.h"

namespace lumora::host {
namespace {

/// The bracket of BeginPaint and EndPaint.
class TPaintSession : TImmovable {
 public:
  explicit TPaintSession(HWND window) : FWindow(window) { BeginPaint(window, &FPaint); }
  ~TPaintSession() { EndPaint(FWindow, &FPaint); }

  HDC GetDC() const { return FPaint.hdc; }
  TRect GetArea() const { return FromSystem(FPaint.rcPaint); }

 private:
  HWND FWindow;
  PAINTSTRUCT FPaint{};
};

/// Makes `area` the whole of `dc`: its corner the origin and its edges the clip.
void Confine(HDC dc, const TRect& area) {
  MoveWindowOrg(dc, area.Left, area.Top);
  IntersectClipRect(dc, 0, 0, area.Width(), area.Height());
}

TRect BoundsIn(HWND parent, HWND child) {
  RECT bounds{};
  GetWindowRect(child, &bounds);
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&bounds), 2);
  return FromSystem(bounds);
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
      Send(child, WM_PAINT, AsWParam(dc));
      PrintChildren(child, dc);
    }
  }
}

}  // namespace

const TBrush& TWinControl::GetBrush() {
  FBrush.SetColor(GetColor());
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

void TWinControl::ProvideColors(TMessage& message) {
  SetTextColor(message.GetDC(), ColorToRGB(GetFont().GetColor()));
  SetBkColor(message.GetDC(), ColorToRGB(GetColor()));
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
  if (FIsSystemControl) {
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
    DrawEdge(dc, &frame, EDGE_SUNKEN, BF_RECT);
  }
  TMessage print{WM_PRINT, AsWParam(dc), PRF_NONCLIENT};
  DefaultHandler(print);
}

}  // namespace lumora::host
