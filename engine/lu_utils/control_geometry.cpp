#include "engine/lu_utils/control_geometry.h"

#include "host/ui/form.h"

namespace lumora {

TRect GetVisibleClientRect(const TControl& control) {
  TRect visible = control.GetClientRect();
  for (const TControl* parent = control.GetParent(); parent && !Is<TCustomForm>(parent);
       parent = parent->GetParent()) {
    const TPoint offset = control.ScreenToClient(parent->ClientToScreen({}));
    visible = visible.Intersected(parent->GetClientRect().Moved(offset));
  }
  return visible;
}

TPoint GetClientOrigin(const TControl& control) {
  if (!Is<TWinControl>(&control)) return {};
  const TPoint corner = control.GetBoundsRect().TopLeft();
  const TControl* const parent = control.GetParent();
  return control.ClientToScreen({}) - (parent ? parent->ClientToScreen(corner) : corner);
}

TRect GetRealClientRect(const TControl& control) {
  return control.GetClientRect().Moved(GetClientOrigin(control));
}

TRect GetOnDesktopRect(const TControl& control) {
  const TPoint corner = control.ClientToScreen({}) - GetClientOrigin(control);
  const TRect desktop{GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                      GetSystemMetrics(SM_XVIRTUALSCREEN) + GetSystemMetrics(SM_CXVIRTUALSCREEN),
                      GetSystemMetrics(SM_YVIRTUALSCREEN) + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
  return desktop.Moved({-corner.X, -corner.Y})
      .Intersected({0, 0, control.GetWidth(), control.GetHeight()});
}

TRect GetRealBoundsRect(const TControl& control) { return control.GetBoundsRect(); }

}  // namespace lumora
