#include "engine/lu_grabclass/control_grabber.h"

#include "engine/lu_utils/control_geometry.h"
#include "host/graphics/handles.h"
#include "host/ui/form.h"
#include "host/ui/standard/combo_box.h"
#include "host/ui/standard/combo_box_ex.h"
#include "host/ui/standard/common_controls.h"
#include "host/ui/standard/list_box.h"
#include "host/ui/standard/list_view.h"
#include "host/ui/standard/memo.h"
#include "host/ui/standard/scroll_bar.h"
#include "host/ui/standard/scroll_box.h"
#include "host/ui/standard/tree_view.h"

// Each routine takes a context whose origin is the control's outer corner, and leaves it so.

namespace lumora {
namespace {

constexpr int FrameWidth = 2;

template <class... Classes>
bool IsAnyOf(const TControl& control) {
  return (Is<Classes>(&control) || ...);
}

bool HasThemedFrame(const TControl& control) {
  return IsAnyOf<TCustomEdit, TCustomListBox, TCustomListView, TCustomTreeView>(control);
}

bool IsListLike(const TControl& control) {
  return HasThemedFrame(control) || IsAnyOf<TCustomComboBox, TCustomComboBoxEx>(control);
}

TRect OuterRect(const TControl& control) { return {0, 0, control.GetWidth(), control.GetHeight()}; }

/// Sends a painting message. The window is asked for each time, for a handler may have replaced it,
/// or freed the control, which then has none.
LRESULT Ask(TWinControl& control, UINT message, HDC dc, LPARAM flags = 0) {
  const TSavedDC saved(dc);
  const HWND window = control.GetHandle();
  return window ? Send(window, message, AsWParam(dc), flags) : 0;
}

void AskClient(TWinControl& control, UINT message, HDC dc) {
  const TSavedDC saved(dc);
  Confine(dc, GetRealClientRect(control));
  Ask(control, message, dc);
}

void PaintClient(TWinControl& control, HDC dc) {
  AskClient(control, WM_ERASEBKGND, dc);
  AskClient(control, WM_PAINT, dc);
}

/// Makes a part of the control that has a window of its own the whole of `dc`.
void ConfineToPart(const TWinControl& control, HWND part, HDC dc) {
  RECT bounds{};
  GetWindowRect(part, &bounds);
  Confine(dc, GetRealClientRect(control));
  Confine(dc, FromSystem(bounds).Moved(-control.ClientToScreen({})));
}

void PaintHeader(TWinControl& listView, HDC dc) {
  const auto header = reinterpret_cast<HWND>(Send(listView.GetHandle(), LVM_GETHEADER));
  if ((GetWindowLongW(header, GWL_STYLE) & WS_VISIBLE) == 0) return;
  const TSavedDC saved(dc);
  ConfineToPart(listView, header, dc);  // It moves as the list scrolls sideways.
  Send(header, WM_PAINT, AsWParam(dc));
}

void PaintFrame(TWinControl& control, HDC dc) {
  const TSavedDC saved(dc);
  const TRect inside = OuterRect(control).Inflated(-FrameWidth, -FrameWidth);
  ExcludeClipRect(dc, inside.Left, inside.Top, inside.Right, inside.Bottom);
  if (!Is<TScrollBox>(&control)) control.PaintTo(dc, 0, 0);
}

void PaintBordered(TWinControl& control, HDC dc) {
  const bool isListView = Is<TCustomListView>(&control);
  if (isListView) {
    const RECT whole = ToSystem(OuterRect(control));
    ::FillRect(dc, &whole, control.GetBrush().GetHandle());
  }
  Ask(control, WM_PRINT, dc, PRF_NONCLIENT);
  PaintFrame(control, dc);

  AskClient(control, WM_ERASEBKGND, dc);
  auto* const listBox = dynamic_cast<TCustomListBox*>(&control);
  if (!listBox || listBox->GetItems().GetCount() > 0) AskClient(control, WM_PAINT, dc);
  if (isListView) PaintHeader(control, dc);
}

void PaintBorderlessList(TWinControl& control, HDC dc) {
  Ask(control, WM_PRINT, dc, PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND | PRF_CHILDREN);
}

void PaintPlain(TWinControl& control, HDC dc) {
  Ask(control, WM_PRINT, dc, PRF_NONCLIENT);
  PaintClient(control, dc);
}

void PaintControl(TWinControl& control, HDC dc) {
  if (Ask(control, CM_LUNCPAINT, dc) == LU_RESULT) {
    PaintClient(control, dc);
    AskClient(control, CM_LUPAINT, dc);
  } else if (HasBorder(control.GetHandle())) {
    PaintBordered(control, dc);
  } else if (IsListLike(control)) {
    PaintBorderlessList(control, dc);
  } else {
    PaintPlain(control, dc);
  }
}

void PaintForm(TCustomForm& form, HDC dc) {
  // The client area is painted only once: smoothed text and translucent images would thicken.
  if (Ask(form, CM_LUNCPAINT, dc) != LU_RESULT) Ask(form, WM_PRINT, dc, PRF_NONCLIENT);
  PaintClient(form, dc);
  if (const HWND workspace = form.GetClientHandle()) {
    const TSavedDC saved(dc);
    ConfineToPart(form, workspace, dc);
    Send(workspace, WM_ERASEBKGND, AsWParam(dc));
  }
}

}  // namespace

void TluWControlGrabber::GrabToBitmap(TBitmap& bitmap, int x, int y, TControl& control,
                                      const TRect& /*rect*/) {
  auto* const window = dynamic_cast<TWinControl*>(&control);
  if (!window) return;
  const TPin pin(control);
  const TCanvasLock lock(bitmap.GetCanvas());
  const TScopedControlState copying(control, csPaintCopy);
  const HDC dc = bitmap.GetCanvas().GetHandle();
  const TSavedDC saved(dc);
  MoveWindowOrg(dc, x, y);
  if (auto* const form = dynamic_cast<TCustomForm*>(window)) {
    PaintForm(*form, dc);
  } else {
    PaintControl(*window, dc);
  }
}

TluGrabberControlClass TluWControlGrabber::GetGrabberClassType() { return &TWinControl::Class(); }

std::wstring TluWControlGrabber::GetGrabberClassName() { return L"twincontrol;tcustomcontrol"; }

bool HasBorder(HWND window) {
  return (GetWindowLongW(window, GWL_STYLE) & WS_BORDER) != 0 ||
         (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) != 0;
}

}  // namespace lumora
