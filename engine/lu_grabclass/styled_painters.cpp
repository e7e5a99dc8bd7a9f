#include "engine/lu_grabclass/styled_painters.h"

#include "engine/lu_grabclass/style_hooks.h"
#include "host/graphics/handles.h"
#include "host/ui/standard/combo_box_ex.h"
#include "host/ui/standard/common_controls.h"
#include "host/ui/window_bounds.h"

namespace lumora {
namespace {

bool Allows(const TWinControl& control, TStyleElement element) {
  return control.HandleAllocated() && control.GetStyleElements().Contains(element) &&
         !control.GetControlStyle().Contains(csOverrideStylePaint);
}

HWND AskForPart(const TWinControl& control, UINT message) {
  return reinterpret_cast<HWND>(Send(control.PeekHandle(), message));
}

void Exclude(HDC dc, const TRect& rect) {
  ExcludeClipRect(dc, rect.Left, rect.Top, rect.Right, rect.Bottom);
}

}  // namespace

void DrawStyledScrollBar(TWinControl& control, HDC dc) {
  if (!Allows(control, seClient)) return;
  TGrabScrollBarStyleHook hook(control);
  if ((GetWindowLongW(control.PeekHandle(), GWL_STYLE) & SBS_VERT) != 0) {
    hook.GrabVertDrawScroll(dc);
  } else {
    hook.GrabHorzDrawScroll(dc);
  }
}

void DrawStyledScrollBars(TWinControl& control, HDC dc) {
  if (control.GetStyleElements().Contains(seBorder))
    TGrabScrollingStyleHook(control).DrawScrollBars(dc);
}

void DrawStyledListViewHeader(TWinControl& control, HDC dc) {
  if (!Allows(control, seBorder)) return;
  const HWND header = AskForPart(control, LVM_GETHEADER);
  if (!header) return;
  const TSavedDC saved(dc);
  Confine(dc, control.GetClientRect());
  Confine(dc, BoundsIn(control.PeekHandle(), header));  // It moves as the list scrolls sideways.
  TGrabListViewStyleHook(control).DrawHeader(dc);
}

void DrawStyledComboBoxEx(TWinControl& control, HDC dc) {
  if (!Allows(control, seBorder) || !Allows(control, seClient)) return;
  const auto* const box = dynamic_cast<TCustomComboBoxEx*>(&control);
  if (box && box->GetStyle() == csExSimple) return;
  const TSavedDC saved(dc);
  if (box && box->GetStyle() == csExDropDown) {
    Exclude(dc, BoundsIn(control.PeekHandle(), AskForPart(control, CBEM_GETEDITCONTROL)));
  }
  TGrabComboBoxExStyleHook(control).DrawComboBox(dc);
}

void DrawStyledComboBox(TWinControl& control, HDC dc) {
  if (!Allows(control, seBorder) || !Allows(control, seClient)) return;
  const TPin pin(control);
  TGrabComboBoxStyleHook hook(control);
  const TComboBoxStyle style = hook.GetStyle();
  if (style == csSimple) return;
  const TSavedDC saved(dc);
  if (style == csDropDown) Exclude(dc, hook.ItemRect());
  TCanvas canvas(dc);
  hook.PaintBorder(canvas);
  if (style == csDropDown) return;
  const auto index = static_cast<int>(Send(control.PeekHandle(), CB_GETCURSEL));
  hook.DrawItem(canvas, index, hook.ItemRect(), false);
}

}  // namespace lumora
