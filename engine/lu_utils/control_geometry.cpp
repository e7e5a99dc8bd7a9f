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

TRect GetRealBoundsRect(const TControl& control) { return control.GetBoundsRect(); }

}  // namespace lumora
