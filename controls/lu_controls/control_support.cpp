/*
 * Holds painting and mouse steps shared by the controls, chiefly composing a control over its
 * parent's image off screen.
 */
#include "controls/lu_controls/control_support.h"

#include "engine/lu_bitmap/bitmap.h"
#include "engine/lu_bitmap/device_context.h"
#include "engine/lu_utils/parent_image.h"

namespace lumora {

void PaintOverParent(TControl& control, TCanvas& canvas, bool buffered,
                     const std::function<void(TCanvas&)>& paint) {
  if (!buffered) return paint(canvas);
  // Only the part to be painted is buffered: a large control may lie mostly off the screen.
  const TRect area = control.GetClientRect().Intersected(VisibleRect(canvas.GetHandle()));
  if (area.IsEmpty()) return;
  const TPin pin(control);
  TluBitmap buffer(area.Width(), area.Height());
  // Lets both painters keep using client coordinates: with area.Left at 40, client column 40 lands
  // in buffer column 0. The shift is undone before the buffer is copied out.
  host::MoveWindowOrg(buffer.GetCanvas().GetHandle(), -area.Left, -area.Top);
  GetParentImage(&control, buffer.GetCanvas());
  paint(buffer.GetCanvas());
  host::MoveWindowOrg(buffer.GetCanvas().GetHandle(), area.Left, area.Top);
  buffer.Draw(canvas, area.Left, area.Top);
}

void DrawDesignFrame(const TControl& control, TCanvas& canvas) {
  canvas.GetPen().SetStyle(psDash);
  canvas.GetBrush().SetStyle(bsClear);
  canvas.Rectangle(control.GetClientRect());
}

void TrackPressedPointer(TControl& control, bool hot, int x, int y) {
  const bool inside = x >= 0 && x <= control.GetWidth() && y >= 0 && y <= control.GetHeight();
  // Sends a message only when the side changes; the receiver must then update its hover state, or
  // each move repeats it.
  if (inside != hot) control.Perform(inside ? CM_MOUSEENTER : CM_MOUSELEAVE);
}

}  // namespace lumora
