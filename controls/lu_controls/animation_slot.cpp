#include "controls/lu_controls/animation_slot.h"

#include "host/ui/win_control.h"

namespace lumora {
namespace {

// Painting more would flash the final look of a transition that is still playing beside it.
void InvalidateArea(TControl& control, const TRect& area) {
  auto* const window = dynamic_cast<TWinControl*>(&control);
  if (!window || !window->HandleAllocated()) return control.Invalidate();
  const RECT rect = ToSystem(area);
  InvalidateRect(window->GetHandle(), &rect, FALSE);
}

}  // namespace

TluAnimationSlot::TluAnimationSlot() : FAniIndex(ReserveIndex()) {}

TluAnimationSlot::~TluAnimationSlot() {
  Stop();
  ReleaseReserved(FAniIndex);
}

bool TluAnimationSlot::Play(TControl& control, TCanvas& canvas, const TRect& area,
                            TluAnimation* animation, const TRenderLook& oldLook,
                            const TRenderLook& newLook) {
  // The new look must not flash up before the first frame.
  FTransition.SetOnStop(nullptr);
  Stop();
  const TPin pin(control);
  const TWeak self(this);
  const TWeak player(animation);
  if (player && control.IsOnScreen() && !area.IsEmpty() &&
      Render(SourceImage, area.Size(), oldLook) && Render(DestImage, area.Size(), newLook) &&
      player && !control.IsFreeing()) {
    Stop();  // A paint handler may have started one.
    FTransition = TluTransition(StartMultiAnimation(canvas, area.Left, area.Top, &SourceImage,
                                                    &DestImage, *player, FAniIndex));
  }
  if (!self || !IsRunning()) {
    control.Repaint();
    return false;
  }
  FTransition.SetOnStop([weak = TWeak(&control), area] {
    if (weak) InvalidateArea(*weak, area);
  });
  return true;
}

void TluAnimationSlot::Watch(TControl& control) {
  if (!FHook) FHook.emplace(control, TWindowProcHook::THandler{this, &TluAnimationSlot::Overhear});
}

void TluAnimationSlot::Overhear(TMessage& message, const TWndMethod& next) {
  if (message.Msg == WM_MOVE || message.Msg == WM_SIZE || message.Msg == CM_VISIBLECHANGED) Stop();
  next(message);
}

// GDI leaves alpha 0 behind, with which the slide and manual effects would show nothing.
bool TluAnimationSlot::Render(TluBitmap& image, TSize size, const TRenderLook& look) {
  const TWeak self(this);
  image.SetSize(size.Width, size.Height);
  image.SetAlphaBlend(false);
  look(image);
  if (self) image.SetAlpha(255);
  return self;
}

}  // namespace lumora
