#include "engine/lu_grabclass/control_grabber.h"

#include "engine/lu_grabclass/styled_painters.h"
#include "engine/lu_utils/control_geometry.h"
#include "engine/lu_utils/styles.h"
#include "engine/lu_utils/windows_version.h"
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

/// Whether the control is of a kind that the styles frame like an edit.
bool IsField(const TControl& control) {
  return IsAnyOf<TCustomEdit, TCustomListBox, TCustomListView, TCustomTreeView>(control);
}

bool IsListLike(const TControl& control) {
  return IsField(control) || IsAnyOf<TCustomComboBox, TCustomComboBoxEx>(control);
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

bool HasStyledBorder(const TControl& control) {
  return IsStyled(&control) && control.GetStyleElements().Contains(seBorder);
}

void PaintHeader(TWinControl& listView, HDC dc) {
  const auto header = reinterpret_cast<HWND>(Send(listView.GetHandle(), LVM_GETHEADER));
  if ((GetWindowLongW(header, GWL_STYLE) & WS_VISIBLE) == 0) return;
  const TSavedDC saved(dc);
  if (HasStyledBorder(listView) && !listView.GetControlStyle().Contains(csOverrideStylePaint)) {
    Confine(dc, GetRealClientRect(listView));
    DrawStyledListViewHeader(listView, dc);
  } else {
    ConfineToPart(listView, header, dc);  // It moves as the list scrolls sideways.
    Send(header, WM_PAINT, AsWParam(dc));
  }
}

bool HasWindows11Look(const TControl& control) { return IsWindows11() && !IsStyled(&control); }

bool WantsThemedFrame(const TWinControl& control) {
  // Without version 6 of the common controls, a window may ignore the system's visual style.
  if (!IsStyled(&control) && !::GetWindowTheme(control.PeekHandle())) return false;
  // A border that is kept out of the custom style is the system's on the screen too.
  if (IsStyled(&control) && !HasStyledBorder(control)) return false;
  return IsField(control) && (CanDrawStyledBorder(&control) ||
                              (Is<TCustomEdit>(&control) && StyleOf(&control).GetEnabled()));
}

void PaintThemedFrame(TWinControl& control, HDC dc) {
  const TRect outer = OuterRect(control);
  const bool isEdit = Is<TCustomEdit>(&control);
  if (HasWindows11Look(control) && Is<TCustomMemo>(&control)) {
    DrawThemeMemoBorderW11(dc, outer, control.Focused());
  } else if (HasWindows11Look(control) && !isEdit) {
    DrawThemeBorderW11(dc, outer);
  } else {
    DrawStyledBorder(dc, outer, isEdit && control.Focused(), &control);
  }
}

void PaintFrame(TWinControl& control, HDC dc) {
  const TSavedDC saved(dc);
  const TRect inside = OuterRect(control).Inflated(-FrameWidth, -FrameWidth);
  ExcludeClipRect(dc, inside.Left, inside.Top, inside.Right, inside.Bottom);
  if (WantsThemedFrame(control)) {
    PaintThemedFrame(control, dc);
  } else if (!Is<TScrollBox>(&control)) {
    control.PaintTo(dc, 0, 0);
  }
}

void PaintBordered(TWinControl& control, HDC dc) {
  const bool isListView = Is<TCustomListView>(&control);
  auto* const listBox = dynamic_cast<TCustomListBox*>(&control);
  const bool isEmptyListBox = listBox && listBox->GetItems().GetCount() == 0;
  // Erasing is not enough for these: they may leave their background to WM_PAINT.
  if (isListView || isEmptyListBox) {
    const RECT whole = ToSystem(OuterRect(control));
    ::FillRect(dc, &whole, control.GetBrush().GetHandle());
  }
  // The printed frame would show at the rounded corners of a Windows 11 edit.
  const bool isPlainEdit = Is<TCustomEdit>(&control) && !Is<TCustomMemo>(&control);
  if (!isPlainEdit || !HasWindows11Look(control)) Ask(control, WM_PRINT, dc, PRF_NONCLIENT);
  PaintFrame(control, dc);
  if (IsStyled(&control)) DrawStyledScrollBars(control, dc);

  AskClient(control, WM_ERASEBKGND, dc);
  if (!isEmptyListBox) AskClient(control, WM_PAINT, dc);
  if (isListView) PaintHeader(control, dc);
}

void PaintBorderlessList(TWinControl& control, HDC dc) {
  Ask(control, WM_PRINT, dc, PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND | PRF_CHILDREN);
  if (!IsStyled(&control)) return;
  DrawStyledScrollBars(control, dc);
  if (Is<TCustomComboBoxEx>(&control)) DrawStyledComboBoxEx(control, dc);
  if (Is<TCustomComboBox>(&control)) DrawStyledComboBox(control, dc);
}

void PaintPlain(TWinControl& control, HDC dc) {
  Ask(control, WM_PRINT, dc, PRF_NONCLIENT);
  PaintClient(control, dc);
  if (Is<TScrollBar>(&control) && IsStyled(&control)) DrawStyledScrollBar(control, dc);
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
