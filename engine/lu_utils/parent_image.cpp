#include "engine/lu_utils/parent_image.h"

#include <algorithm>
#include <vector>

#include "host/graphics/handles.h"
#include "host/ui/form.h"
#include "host/ui/graphic_control.h"

namespace lumora {
namespace {

void PaintBackground(TWinControl& parent, HDC dc, TPoint origin) {
  const TSavedDC saved(dc);
  Confine(dc, parent.GetClientRect().Moved(origin));
  const auto* const form = dynamic_cast<const TCustomForm*>(&parent);
  if (form && form->GetClientHandle()) {
    Send(form->GetClientHandle(), WM_ERASEBKGND, AsWParam(dc));
    return;
  }
  parent.Perform(WM_ERASEBKGND, AsWParam(dc));
  if (!form && !parent.IsFreeing()) parent.PaintWindow(dc);
}

void PaintSibling(TControl& sibling, HDC dc, TPoint origin) {
  const TScopedControlState copying(sibling, csPaintCopy);
  const TSavedDC saved(dc);
  Confine(dc, sibling.GetBoundsRect().Moved(origin));
  sibling.Perform(WM_PAINT, AsWParam(dc));
}

}  // namespace

void GetParentImage(TControl* control, TCanvas& canvas) {
  if (!control || !control->GetParent()) return;
  const HDC dc = canvas.GetHandle();
  if (!dc) return;
  TWinControl& parent = *control->GetParent();
  const TRect bounds = control->GetBoundsRect();
  // A paint handler may free or move any of them.
  const std::vector<TWeak<TControl>> below(parent.GetControls().begin(),
                                           std::ranges::find(parent.GetControls(), control));
  const TPin pin(parent);
  const TCanvasLock lock(canvas);
  const TScopedControlState copying(parent, csPaintCopy);
  PaintBackground(parent, dc, -bounds.TopLeft());
  for (TControl* const sibling : below) {
    if (Is<TGraphicControl>(sibling) && sibling->GetParent() == &parent && sibling->GetVisible() &&
        sibling->GetBoundsRect().Intersects(bounds)) {
      PaintSibling(*sibling, dc, -bounds.TopLeft());
    }
  }
}

}  // namespace lumora
