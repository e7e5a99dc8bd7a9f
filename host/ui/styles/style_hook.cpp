#include "host/ui/styles/style_hook.h"

#include "host/core/callback_boundary.h"
#include "host/graphics/handles.h"
#include "host/ui/paint_session.h"
#include "host/ui/standard/common_controls.h"
#include "host/ui/styles/style_manager.h"
#include "host/ui/win_control.h"
#include "host/ui/window_bounds.h"

namespace lumora::host {
namespace {

bool NeverDraws(UINT message) {
  return message == WM_NCHITTEST || message == WM_SETCURSOR || message == WM_GETDLGCODE ||
         message == WM_GETTEXT || message == WM_GETTEXTLENGTH;
}

/// Whether the user would see it flicker if the repair after that message had to wait.
bool IsUrgent(UINT message) {
  return (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) || message == WM_KEYDOWN ||
         message == WM_PAINT || message == WM_NCPAINT || message == WM_HSCROLL ||
         message == WM_VSCROLL || message == WM_SETFOCUS || message == WM_KILLFOCUS ||
         message == SBM_SETSCROLLINFO || message == CM_STYLEDAMAGED;
}

}  // namespace

const TCustomStyleServices& TStyleHook::GetServices() const { return StyleServices(&FControl); }

int TStyleHook::GetPPI() const { return FControl.GetCurrentPPI(); }

HWND TStyleHook::GetHandle() const { return FControl.PeekHandle(); }

DWORD TStyleHook::GetWindowStyle() const { return GetWindowLongW(GetHandle(), GWL_STYLE); }

TRect TStyleHook::GetSurfaceRect() const {
  RECT area{};
  GetClientRect(GetSurface(), &area);
  return FromSystem(area);
}

bool TStyleHook::Styles(TStyleElement element) const {
  return FControl.IsElementStyled(element) &&
         !FControl.GetControlStyle().Contains(csOverrideStylePaint);
}

void TStyleHook::DrawLine(TCanvas& canvas, std::wstring_view text, TRect rect, TColor color,
                          UINT flags) const {
  canvas.GetFont().Assign(FControl.GetFont());
  canvas.GetFont().SetColor(color);
  canvas.GetBrush().SetStyle(bsClear);
  canvas.DrawText(text, rect, FControl.DrawTextBiDiModeFlags(flags | DT_SINGLELINE | DT_VCENTER));
}

void TStyleHook::PaintBuffered(HDC dc, const TRect& area, const std::function<void(HDC)>& paint) {
  if (!dc || area.IsEmpty()) return;
  const TBitmapHandle buffer(CreateCompatibleBitmap(dc, area.Width(), area.Height()));
  const TMemoryDC memory(CreateCompatibleDC(dc));
  if (!buffer || !memory) return paint(dc);
  const TSelectedObject selected(memory.Get(), buffer.Get());
  MoveWindowOrg(memory.Get(), -area.Left, -area.Top);
  paint(memory.Get());
  BitBlt(dc, area.Left, area.Top, area.Width(), area.Height(), memory.Get(), area.Left, area.Top,
         SRCCOPY);
}

void TStyleHook::WndProc(TMessage& message) {
  const TPin pin(FControl);
  if (message.Msg == CM_STYLEREPAIR) {
    FAwaitsRepair = nullptr;
    return Repair();
  }
  WatchPart();
  if (TakePainting(GetHandle(), message)) return;
  // A form's frame, with its caption, stays the system's.
  const bool ownFrame = PaintsFrame() && (GetWindowStyle() & WS_CHILD) != 0;
  if (message.Msg != WM_NCPAINT || !ownFrame) FControl.CallSystem(message);
  if (message.Msg != WM_PRINT) return FollowSystem(message.Msg);
  if (PaintsFrame() && (message.LParam & PRF_NONCLIENT) != 0) PaintFrame(message.GetDC());
}

void TStyleHook::WatchPart() {
  const HWND surface = GetSurface();
  if (!surface || surface == GetHandle() || std::exchange(FPart, surface) == surface) return;
  SetWindowSubclass(surface, &PartCallback, 0, 0);
}

LRESULT CALLBACK TStyleHook::PartCallback(HWND window, UINT msg, WPARAM wParam, LPARAM lParam,
                                          UINT_PTR id, DWORD_PTR /*data*/) {
  if (msg == WM_NCDESTROY) RemoveWindowSubclass(window, &PartCallback, id);
  TWinControl* const control = FindEnclosingControl(window);
  if (!control || !control->FStyleHook || !control->FStyleHook->PaintsSurface()) {
    return DefSubclassProc(window, msg, wParam, lParam);
  }
  const TPin pin(*control);
  TMessage message{msg, wParam, lParam};
  GuardCallback([&] { control->FStyleHook->PartProc(window, message); });
  return message.Result;
}

void TStyleHook::PartProc(HWND part, TMessage& message) {
  if (TakePainting(part, message)) return;
  if (message.Msg == WM_CTLCOLOREDIT || message.Msg == WM_CTLCOLORLISTBOX ||
      message.Msg == WM_CTLCOLORSTATIC) {
    message.Result = FControl.Perform(Reflected(message.Msg), message.WParam, message.LParam);
    return;
  }
  message.Result = DefSubclassProc(part, message.Msg, message.WParam, message.LParam);
  FollowSystem(message.Msg);
}

bool TStyleHook::TakePainting(HWND window, TMessage& message) {
  const bool paints = message.Msg == WM_PAINT || message.Msg == WM_PRINTCLIENT;
  if (!paints && message.Msg != WM_ERASEBKGND) return false;
  if (!PaintsSurface() || window != GetSurface()) return false;
  if (!paints) {
    message.Result = TRUE;
  } else if (message.GetDC()) {
    PaintSurface(message.GetDC());
  } else {
    PaintSurface(TPaintSession(window).GetDC());
  }
  return true;
}

void TStyleHook::PaintSurface(HDC dc) {
  const TScopedValue painting(FPainting, true);
  const TSavedDC saved(dc);
  const HWND surface = GetSurface();
  for (HWND child = GetWindow(surface, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if ((GetWindowLongW(child, GWL_STYLE) & WS_VISIBLE) == 0) continue;
    const TRect hole = BoundsIn(surface, child);
    ExcludeClipRect(dc, hole.Left, hole.Top, hole.Right, hole.Bottom);
  }
  PaintBuffered(dc, GetSurfaceRect(), [this](HDC buffer) { Paint(buffer); });
}

// The system's controls draw at once when their state changes, without a painting message.
void TStyleHook::FollowSystem(UINT message) {
  if (FPainting || NeverDraws(message) || !FControl.GetShowing()) return;
  if (!PaintsFrame() && !PaintsSurface()) return;
  if (IsUrgent(message)) return Repair();
  if (std::exchange(FAwaitsRepair, GetHandle()) != GetHandle()) {
    PostMessageW(GetHandle(), CM_STYLEREPAIR, 0, 0);
  }
}

void TStyleHook::Repair() {
  if (FPainting || !FControl.GetShowing()) return;
  const TScopedValue painting(FPainting, true);
  if (PaintsFrame()) PaintFrame(TWindowDC(GetHandle(), TWindowDC::TArea::Window).Get());
  if (PaintsSurface() && GetSurface()) PaintSurface(TWindowDC(GetSurface()).Get());
}

}  // namespace lumora::host
