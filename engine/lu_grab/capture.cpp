#include "engine/lu_grab/capture.h"

#include <vector>

#include "engine/lu_grab/grabber.h"
#include "engine/lu_grabclass/control_grabber.h"
#include "engine/lu_utils/control_geometry.h"
#include "host/graphics/handles.h"
#include "host/ui/win_control.h"

namespace lumora {
namespace {

/// Gives the grabber a bitmap of just `part`, so that it cannot touch the pixels around.
void GrabPart(TluGrabber& grabber, TBitmap& bitmap, TPoint corner, TControl& control,
              const TRect& part) {
  const TRect target = part.Moved(corner);
  const TRect whole = Bounds(0, 0, part.Width(), part.Height());
  TBitmap buffer(part.Width(), part.Height());
  buffer.GetCanvas().CopyRect(whole, bitmap.GetCanvas(), target);
  grabber.GrabToBitmap(buffer, -part.Left, -part.Top, control, whole);
  bitmap.GetCanvas().Draw(target.Left, target.Top, buffer);
}

void GrabWithoutChildren(TBitmap& bitmap, TPoint corner, TControl& control, const TRect& part) {
  const TCanvasLock lock(bitmap.GetCanvas());
  const HDC dc = bitmap.GetCanvas().GetHandle();
  const TSavedDC saved(dc);
  const TRect target = part.Moved(corner);
  IntersectClipRect(dc, target.Left, target.Top, target.Right, target.Bottom);

  const std::unique_ptr<TluGrabber> grabber = CreateGrabberFor(control);
  if (!grabber) {
    TluWControlGrabber().GrabToBitmap(bitmap, corner.X, corner.Y, control, part);
  } else if (part.Size() == control.GetBoundsRect().Size()) {
    grabber->GrabToBitmap(bitmap, corner.X, corner.Y, control, part);
  } else {
    GrabPart(*grabber, bitmap, corner, control, part);
  }
}

// Children without a window have been painted by the parent.
void GrabChildren(TBitmap& bitmap, TPoint corner, TWinControl& parent, const TRect& part) {
  const TPoint origin = GetClientOrigin(parent);
  const TRect visible = GetVisibleClientRect(parent).Moved(origin).Intersected(part);
  for (TControl* const child : Snapshot(parent.GetControls())) {
    if (!Is<TWinControl>(child) || child->GetParent() != &parent) continue;
    const TPoint offset = origin + GetRealBoundsRect(*child).TopLeft();
    GrabControlToBitmap(bitmap, corner.X + offset.X, corner.Y + offset.Y, child,
                        visible.Moved(-offset));
  }
}

std::unique_ptr<TluBitmap> Converted(const TBitmap& bitmap) {
  auto result = std::make_unique<TluBitmap>();
  result->Assign(bitmap);
  return result;
}

// A form that is on its way out is no longer Visible, but its window is.
bool IsInSight(const TControl& control) {
  const auto* const window = dynamic_cast<const TWinControl*>(&control);
  return control.GetVisible() ||
         (window && !window->GetParent() && IsWindowVisible(window->PeekHandle()));
}

}  // namespace

void GrabControlToBitmap(TBitmap& bitmap, int x, int y, TControl* control, const TRect& rect) {
  if (!control || !IsInSight(*control)) return;
  const TRect part = rect.Intersected({0, 0, control->GetWidth(), control->GetHeight()});
  if (part.IsEmpty()) return;
  const TPin pin(*control);
  const TWeak parent(dynamic_cast<TWinControl*>(control));
  GrabWithoutChildren(bitmap, {x, y}, *control, part);
  if (parent) GrabChildren(bitmap, {x, y}, *parent, part);
}

std::unique_ptr<TBitmap> GrabToBitmap(TControl* control, const TRect& rect) {
  auto bitmap = std::make_unique<TBitmap>(rect.Width(), rect.Height());
  GrabControlToBitmap(*bitmap, -rect.Left, -rect.Top, control, rect);
  return bitmap;
}

std::unique_ptr<TluBitmap> GrabToluBitmap(TControl* control, const TRect& rect) {
  return Converted(*GrabToBitmap(control, rect));
}

std::unique_ptr<TBitmap> GrabDesktopToBitmap(const TRect& rect) {
  auto bitmap = std::make_unique<TBitmap>(rect.Width(), rect.Height());
  const TWindowDC screen;
  BitBlt(bitmap->GetCanvas().GetHandle(), 0, 0, bitmap->GetWidth(), bitmap->GetHeight(),
         screen.Get(), rect.Left, rect.Top, SRCCOPY);
  return bitmap;
}

std::unique_ptr<TluBitmap> GrabDesktopToVoBitmap(const TRect& rect) {
  return Converted(*GrabDesktopToBitmap(rect));
}

}  // namespace lumora
