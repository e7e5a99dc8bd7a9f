/*
 * Implements a panel that draws a background picture, plays transitions around changes of its look
 * and can move its form. Each animated change is a callback run by AnimateChange, whose result
 * says whether the panel still exists afterwards. A drag lives in FDragPoint: mouse down sets it,
 * moves shift the form by the pointer's travel, and mouse up clears it.
 */
#include "controls/lu_controls/panel.h"

#include "controls/lu_controls/control_support.h"
#include "controls/lu_controls/host_properties.h"
#include "engine/lu_ani/animate_change.h"
#include "host/core/class_info.h"
#include "host/ui/form.h"
#include "host/ui/screen.h"

namespace lumora {

const TClassInfo& TluPanel::Class() {
  using Self = TluPanel;
  static const auto info = DescribeClass<Self, TluCustomBackground>(L"TluPanel", {
#if LUMORA_EDITION_12
    Property(L"BGImageCollection", &Self::GetBGImageCollection, &Self::SetBGImageCollection),
#endif
        BGImageCollectionProperties, Property(L"FormDrag", &Self::GetFormDrag, &Self::SetFormDrag),
        Property(L"Animation", &Self::FAnimation),
        Property(L"BGChangeAnimation", &Self::FBGChangeAnimation), Republish(L"BGDrawType"),
        Property(L"BGImageList", &Self::GetBGImageList, &Self::SetBGImageList),
        Republish(L"BGImageIndex"), Property(L"OnPrepareAnimation", &Self::OnPrepareAnimation),
        PanelProperties, StyleProperties, PanelEvents,
  });
  return info;
}

TluPanel::TluPanel() {
  FControlStyle = {csAcceptsControls, csCaptureMouse, csClickEvents,
                   csOpaque,          csDoubleClicks, csReplicatable};
  SetSize(150, 150);
}

void TluPanel::ExecuteAnimation() {
  if (FAnimation) AnimateChange(*this, FAnimation, [this] { OnPrepareAnimation(this); });
}

void TluPanel::ColorChange(TColor color) {
  const bool alive = AnimateChange(*this, FBGChangeAnimation, [&] { SetColor(color); });
  // Handlers may free the panel during the transition, so it is touched again only if it is alive.
  if (alive) Repaint();
}

void TluPanel::SetBGImageIndex(int index) {
  const auto change = [&] { TluCustomBackground::SetBGImageIndex(index); };
  const bool alive = AnimateChange(*this, AtRunTime(*this, FBGChangeAnimation), change);
  if (alive) Repaint();
}

#if LUMORA_EDITION_12
void TluPanel::SetBGImageCollection(TCustomImageCollection* collection) {
  ChangeAndRepaint(*this, FSources.ImageCollection, collection);
}
#endif

void TluPanel::SetFormDrag(bool formDrag) {
  FFormDrag = formDrag;
  // Switching off in the middle of a drag ends it at once, or later moves would go on pulling the
  // form.
  if (!formDrag) FDragPoint.reset();
}

void TluPanel::CMMouseEnter(TMessage& message) {
  if (GetEnabled()) TluCustomBackground::CMMouseEnter(message);
}

void TluPanel::CMMouseLeave(TMessage& message) {
  if (GetEnabled()) TluCustomBackground::CMMouseLeave(message);
}

void TluPanel::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  // The handler may pump the release, which must find the drag begun.
  const bool begun = FFormDrag;
  // Screen coordinates are needed because the panel moves along with the form, which would shift x
  // and y under a resting pointer.
  if (begun) FDragPoint = TScreen::GetCursorPos();
  TluCustomBackground::MouseDown(button, shift, x, y);
  // It may also have switched FormDrag on.
  if (!begun && FFormDrag) FDragPoint = TScreen::GetCursorPos();
}

void TluPanel::MouseMove(TShiftState shift, int x, int y) {
  TluCustomBackground::MouseMove(shift, x, y);
  TCustomForm* const form = GetParentForm(*this);
  // Tested after the inherited call, since a handler run there may have ended the drag.
  if (!FDragPoint || !form) return;
  const TPoint pointer = TScreen::GetCursorPos();
  // The exchange yields the old point and stores the new one, so each move adds only its own step:
  // from (400, 300) to (410, 295) the form goes 10 right and 5 up.
  form->SetBoundsRect(form->GetBoundsRect().Moved(pointer - std::exchange(*FDragPoint, pointer)));
}

void TluPanel::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  // Cleared before the handler runs, so that moves arriving while it shows a dialog do not drag
  // the form.
  FDragPoint.reset();
  TluCustomBackground::MouseUp(button, shift, x, y);
}

}  // namespace lumora
