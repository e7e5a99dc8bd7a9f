// TluAnimation on a live control.

#include "engine/lu_ani/animation.h"
#include "engine/lu_freeze.h"
#include "engine/lu_grab.h"
#include "engine/lu_utils/control_geometry.h"
#include "host/ui/application.h"

namespace lumora {
namespace {

void Uncover(TControl& control, bool forceUpdate) {
  const auto* const windowed = dynamic_cast<TWinControl*>(&control);
  // Switching drawing back on would also show a hidden window.
  const HWND window =
      forceUpdate && windowed && windowed->GetShowing() ? windowed->PeekHandle() : nullptr;
  if (window) SendMessageW(window, WM_SETREDRAW, FALSE, 0);
  UnFreezeControlProc(control, false);
  if (!window) return;
  SendMessageW(window, WM_SETREDRAW, TRUE, 0);
  RedrawWindow(window, nullptr, nullptr,
               RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

}  // namespace

void TluAnimation::FreezeControl(TControl* control, const TRect& rect,
                                 std::unique_ptr<TluBitmap> sourceImage) {
  if (!control || control->IsDestroying() || IsFreeing() || IsControlFrozen()) return;
  TRect area = rect;
  if (!Is<TWinControl>(control) && control->GetParent()) {
    area = area.Moved(control->GetBoundsRect().TopLeft() + GetClientOrigin(*control->GetParent()));
    control = control->GetParent();
  }
  const TPin pin(*this);
  if (FFreeze) Restore();  // Its control is gone, but not yet its images.
  FFreeze = std::make_unique<TFreeze>();
  FFreeze->Control = control;
  // An image that the caller gives is of the rectangle asked for. One grabbed here covers only
  // what lies on the desktop: the rest is never seen, and would only make the images larger.
  const TRect whole = area.Intersected({0, 0, control->GetWidth(), control->GetHeight()});
  FFreeze->Rect = sourceImage ? whole : whole.Intersected(GetOnDesktopRect(*control));
  const TWeak freeze(FFreeze.get());
  try {
    if (!sourceImage) sourceImage = GrabToluBitmap(control, freeze->Rect);
    if (!freeze || !freeze->Control) return;
    freeze->Shown = FSourceImage = Keep(std::move(sourceImage));
    FreezeControlProc(*control, freeze->Rect, FSourceImage);
  } catch (...) {
    if (freeze) Restore();
    throw;
  }
}

void TluAnimation::FreezeControlClient(TControl* control, const TRect& rect,
                                       std::unique_ptr<TluBitmap> sourceImage) {
  if (!control) return;
  const TRect area = rect.Moved(GetClientOrigin(*control)).Intersected(GetRealClientRect(*control));
  FreezeControl(control, area, std::move(sourceImage));
}

bool TluAnimation::IsControlFrozen(const TControl* /*control*/) const {
  return FFreeze && FFreeze->Control;
}

// Only the cover that shows this freeze's image is this animation's to play on.
TCanvas* TluAnimation::GetFreezeCanvas() const {
  const TFreezeItem* const item = IsControlFrozen() ? FindFreezeItem(*FFreeze->Control) : nullptr;
  TluLockControl* const cover = item ? item->GetFreezeWindow() : nullptr;
  if (!cover || !cover->GetVisible() || cover->GetFrozenImage() != FFreeze->Shown) return nullptr;
  return &cover->GetCanvas();
}

void TluAnimation::Execute() {
  if (TCanvas* const canvas = GetFreezeCanvas()) ExecuteImage(*canvas, 0, 0);
}

// A control that the change has taken off the screen, with its window or any of its parents, has
// no new look to show, and the cover that stayed in its place would play where nobody sees it.
bool TluAnimation::CaptureNewLook() {
  const TWeak freeze(FFreeze.get());
  Application().ProcessMessages();
  if (!freeze || !GetFreezeCanvas() || !freeze->Control->IsOnScreen()) return false;
  std::unique_ptr<TluBitmap> look = GrabToluBitmap(freeze->Control, freeze->Rect);
  if (!freeze) return false;
  // A play that takes over goes on from where the last one was heading.
  if (freeze->Captured) SetSourceImage(freeze->Captured);
  SetDestImage(std::move(look));
  freeze->Captured = FDestImage;
  return true;
}

void TluAnimation::Restore() {
  FState = asNormal;
  const std::unique_ptr<TFreeze> freeze = std::move(FFreeze);
  if (!freeze) return;
  const auto images = std::exchange(FOwnedImages, {});
  FSourceImage = nullptr;
  FDestImage = nullptr;
  const bool forceUpdate = std::exchange(FForceControlUpdate, false);
  if (freeze->Control) Uncover(*freeze->Control, forceUpdate);
}

}  // namespace lumora
