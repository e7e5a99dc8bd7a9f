#include "controls/lu_controls/control_support.h"

#include "engine/lu_bitmap/bitmap.h"
#include "engine/lu_utils/parent_image.h"

namespace lumora {

void PaintOverParent(TControl& control, TCanvas& canvas, bool buffered,
                     const std::function<void(TCanvas&)>& paint) {
  if (!buffered) return paint(canvas);
  if (control.GetClientRect().IsEmpty()) return;
  const TPin pin(control);
  TluBitmap buffer(control.GetWidth(), control.GetHeight());
  GetParentImage(&control, buffer.GetCanvas());
  paint(buffer.GetCanvas());
  buffer.Draw(canvas, 0, 0);
}

void DrawDesignFrame(const TControl& control, TCanvas& canvas) {
  canvas.GetPen().SetStyle(psDash);
  canvas.GetBrush().SetStyle(bsClear);
  canvas.Rectangle(control.GetClientRect());
}

void TrackPressedPointer(TControl& control, bool hot, int x, int y) {
  const bool inside = x >= 0 && x <= control.GetWidth() && y >= 0 && y <= control.GetHeight();
  if (inside != hot) control.Perform(inside ? CM_MOUSEENTER : CM_MOUSELEAVE);
}

}  // namespace lumora
