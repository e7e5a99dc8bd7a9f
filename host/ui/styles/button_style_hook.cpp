/*
 * Paints a push button in the state that its window reports at the moment of painting, with the
 * caption centred on top.
 */
#include "host/ui/styles/button_style_hook.h"

#include <vsstyle.h>

#include "host/ui/standard/captions.h"
#include "host/ui/standard/common_controls.h"

namespace lumora::host {

int TButtonStyleHook::GetThemeState() const {
  if (!GetControl().GetEnabled()) return PBS_DISABLED;
  // The order of the tests decides: a button that is both pushed and hot shows as pressed, and the
  // default look needs neither.
  const LRESULT state = Send(GetHandle(), BM_GETSTATE);
  if ((state & BST_PUSHED) != 0) return PBS_PRESSED;
  if ((state & BST_HOT) != 0) return PBS_HOT;
  return (GetWindowStyle() & BS_TYPEMASK) == BS_DEFPUSHBUTTON ? PBS_DEFAULTED : PBS_NORMAL;
}

void TButtonStyleHook::Paint(HDC dc) {
  const TRect face = GetSurfaceRect();
  GetServices().DrawElement(dc, {teButton, BP_PUSHBUTTON, GetThemeState()}, face, GetPPI());
  TCanvas canvas(dc);
  DrawLine(canvas, GetControl().GetCaption(), face, CaptionColor(GetControl()), DT_CENTER);
}

}  // namespace lumora::host
