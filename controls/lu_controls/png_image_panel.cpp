/*
 * Implements a panel that draws one image, chosen by FImageIndex from FSources, over its parent's
 * look, and can take its size from that image. Hovering is tracked here as one stay over the panel
 * and its child windows: FMouseIn holds the state, and CheckControls confirms each enter and leave
 * by the real pointer position. A timer runs during the stay to notice a leave that no message
 * reported.
 */
#include "controls/lu_controls/png_image_panel.h"

#include "controls/lu_controls/control_support.h"
#include "controls/lu_controls/host_properties.h"
#include "engine/lu_ani/animate_change.h"
#include "engine/lu_freeze/freeze.h"
#include "host/core/class_info.h"
#include "host/ui/mouse_tracker.h"
#include "host/ui/screen.h"

namespace lumora {
namespace {

constexpr UINT_PTR LeaveTimer = 1;
// In milliseconds: a leave that went unreported is noticed about a second later at most, as long
// as messages are handled.
constexpr UINT LeaveTimerPeriod = 1000;

}  // namespace

const TClassInfo& TluPngImagePanel::Class() {
  using Self = TluPngImagePanel;
  static const auto info = DescribeClass<Self, TCustomControl>(L"TluPngImagePanel", {
    Property(L"AutoSize", &Self::GetAutoSize, &Self::SetAutoSize),
        Property(L"Animation", &Self::FAnimation),
#if LUMORA_EDITION_12
        Property(L"ImageCollection", &Self::GetImageCollection, &Self::SetImageCollection),
        Property(L"ImageCollectionProportional", &Self::GetImageCollectionProportional,
                 &Self::SetImageCollectionProportional),
        Property(L"VirtualImageList", &Self::GetVirtualImageList, &Self::SetVirtualImageList),
#endif
        Property(L"ChangeImageAnimation", &Self::FChangeImageAnimation),
        Property(L"PngImageList", &Self::GetPngImageList, &Self::SetPngImageList),
        Property(L"PngImageStorage", &Self::GetPngImageStorage, &Self::SetPngImageStorage),
        Property(L"ImageIndex", &Self::GetImageIndex, &Self::SetImageIndex),
        Property(L"OnPrepareAnimation", &Self::OnPrepareAnimation), PanelProperties,
        StyleProperties, PanelEvents,
  });
  return info;
}

TluPngImagePanel::TluPngImagePanel() {
  FControlStyle = {csAcceptsControls, csCaptureMouse, csClickEvents,
                   csOpaque,          csDoubleClicks, csReplicatable};
  SetSize(150, 150);
}

void TluPngImagePanel::ExecuteAnimation() {
  if (FAnimation) AnimateChange(*this, FAnimation, [this] { OnPrepareAnimation(this); });
}

void TluPngImagePanel::SetImageIndex(int index) {
  const auto change = [&] { FImageIndex = index; };
  // The new index is not compared with the old one, so setting the same index goes through the
  // change again.
  const bool alive = AnimateChange(*this, AtRunTime(*this, FChangeImageAnimation), change);
  if (alive) Repaint();
}

#if LUMORA_EDITION_12
void TluPngImagePanel::SetImageCollection(TCustomImageCollection* collection) {
  ChangeAndRepaint(*this, FSources.ImageCollection, collection);
}

void TluPngImagePanel::SetImageCollectionProportional(bool proportional) {
  ChangeAndRepaint(*this, FImageCollectionProportional, proportional);
}
#endif

void TluPngImagePanel::SetAutoSize(bool autoSize) {
  FAutoSize = autoSize;
  // Switching AutoSize off keeps the present size, since AdjustBounds then does nothing.
  AdjustBounds();
}

void TluPngImagePanel::AdjustBounds() {
  const auto size = FSources.GetAutoSize(FImageIndex);
  // When the sources report no size for the index, the bounds stay as they are.
  if (FAutoSize && size) SetSize(size->Width, size->Height);
}

void TluPngImagePanel::ImageListChange(TObject* /*sender*/) {
  // Resizing can run application handlers, so the panel is pinned until the repaint is done.
  const TPin pin(*this);
  AdjustBounds();
  Repaint();
}

void TluPngImagePanel::PaintPanel(TCanvas& canvas) {
  PaintOverParent(*this, canvas, true, [this](TCanvas& buffer) {
    FSources.DrawOver(buffer, GetClientRect(), FImageIndex, GetEnabled(),
                      FImageCollectionProportional);
  });
}

void TluPngImagePanel::WMMove(TMessage& message) {
  TluCustomContainer::WMMove(message);
  // What shows behind the image depends on where the panel lies on its parent, so a move needs a
  // redraw too.
  Repaint();
}

void TluPngImagePanel::WMSize(TMessage& message) {
  TluCustomContainer::WMSize(message);
  Repaint();
}

bool TluPngImagePanel::CheckControls() const {
  // Asks for the topmost window at the pointer, so a window covering the panel counts as outside,
  // and so does one that belongs to no control.
  const TWinControl* const under = FindControl(WindowFromPoint(ToSystem(TScreen::GetCursorPos())));
  if (!under) return false;
  // Were the cover left out, a transition started by OnMouseEnter would bring on OnMouseLeave.
  const TFreezeItem* const freeze = FindFreezeItem(*this);
  // Only direct children count as inside: a window nested deeper has another parent.
  return under == this || under->GetParent() == this ||
         (freeze && under == freeze->GetFreezeWindow());
}

void TluPngImagePanel::StartTimer() {
  // Without a window there is nothing to set the timer on, and CreateWnd starts it later. With a
  // null callback the ticks arrive as WM_TIMER.
  if (HandleAllocated()) SetTimer(PeekHandle(), LeaveTimer, LeaveTimerPeriod, nullptr);
}

void TluPngImagePanel::StopTimer() {
  if (HandleAllocated()) KillTimer(PeekHandle(), LeaveTimer);
}

void TluPngImagePanel::CreateWnd() {
  TluCustomContainer::CreateWnd();
  if (FMouseIn) StartTimer();  // The last window took its timer with it.
}

void TluPngImagePanel::WndProc(TMessage& message) {
  // A pointer that goes straight onto a child never touches the panel itself, so the child's
  // message must start the stay.
  if (message.Msg == CM_CHILDMOUSEENTER) return CMMouseEnter(message);
  TluCustomContainer::WndProc(message);
}

void TluPngImagePanel::WMTimer(TMessage& message) {
  // Each tick is tried as a leave. CMMouseLeave ignores it while the pointer is still inside, so
  // the timer runs on until the stay ends.
  if (message.WParam == LeaveTimer) return CMMouseLeave(message);
  TluCustomContainer::WMTimer(message);
}

void TluPngImagePanel::CMMouseEnter(TMessage& message) {
  // Moving from a child back to the panel brings another enter, which must not begin a second
  // stay.
  if (FMouseIn || !CheckControls()) return;
  FMouseIn = true;
  StartTimer();
  // A disabled panel still tracks the stay, and only the inherited handling is withheld.
  if (GetEnabled()) TluCustomContainer::CMMouseEnter(message);
}

void TluPngImagePanel::CMMouseLeave(TMessage& message) {
  // Moving onto a child also brings a leave message, but the pointer is still inside then.
  if (!FMouseIn || CheckControls()) return;
  // State and timer are settled before the inherited call, because a handler run there may pump
  // messages or free the panel.
  FMouseIn = false;
  StopTimer();
  if (GetEnabled()) TluCustomContainer::CMMouseLeave(message);
}

void TluPngImagePanel::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  FDown = true;
  TluCustomContainer::MouseDown(button, shift, x, y);
}

void TluPngImagePanel::MouseMove(TShiftState shift, int x, int y) {
  TluCustomContainer::MouseMove(shift, x, y);
  // The panel captures the mouse while a button is held, so the position has to be judged from the
  // moves.
  if (FDown) TrackPressedPointer(*this, FMouseIn, x, y);
}

void TluPngImagePanel::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  // Reset before the handler runs, so that moves arriving during it no longer count as pressed.
  FDown = false;
  TluCustomContainer::MouseUp(button, shift, x, y);
}

}  // namespace lumora
