// The shows and hides of a TluAnimationForm. As long as a passage lives, so do component and form.

#include "engine/lu_form/animation_form.h"
#include "engine/lu_form/form_messages.h"
#include "engine/lu_form/passage.h"
#include "engine/lu_winapi/system.h"
#include "host/ui/application.h"

namespace lumora {
namespace {

/// The milliseconds that the last frame of a show stays on the cover.
constexpr DWORD LastFrameDelay = 50;

/// Keeps the last frame on the screen for LastFrameDelay, without handling messages. Not a Sleep:
/// Wine puts what has been drawn into a window on the screen only as its thread waits on the queue.
void HoldLastFrame() { MsgWaitForMultipleObjects(0, nullptr, FALSE, LastFrameDelay, 0); }

}  // namespace

void TluAnimationForm::PrepareRegion() {
  const HWND window = GetForm()->PeekHandle();
  const TSize size = GetForm()->GetBoundsRect().Size();
  FRegion = CreateRegionFromPicture(FMask, size.Width, size.Height, FMaskColor, FMaskMode);
  if (FRegion) {
    ShapeWindow(window, FRegion.Get(), size, {}, true);
  } else if (CanAnimate()) {
    FRegion = CreateRectRegion(size);
    GetWindowRgn(window, FRegion.Get());
  }
}

// Null when there is nothing to animate, or nothing to do it with.
TWeak<TFormPassage> TluAnimationForm::BeginPassage(TluAnimation* animation) {
  if (!animation || animation->IsControlFrozen() || Application().GetTerminated()) return {};
  if (IsDestroying() || IsIconic(GetForm()->PeekHandle())) return {};
  FPassage = std::make_unique<TFormPassage>(*GetForm(), *animation);
  return FPassage.get();
}

void TluAnimationForm::EndPassage(const TFormPassage* passage) {
  if (passage) FPassage.reset();
}

void TluAnimationForm::PrepareShowAnimation() {
  if (FShowAnimationComplete) return;
  // A minimized form has nothing to animate, but needs its shape for when it is restored.
  if (FShowAnimation && !IsDestroying() && IsIconic(GetForm()->PeekHandle())) {
    return PrepareRegion();
  }
  const TWeak passage = BeginPassage(FShowAnimation);
  if (!passage) return;
  bool covered = false;
  const TScopeGuard end([&] {
    if (!covered) EndPassage(passage);
  });
  PrepareRegion();
  const bool byEffect = CanAnimate() || FRegion;
  if (!passage) return;
  if (byEffect) {
    covered = passage->CoverWithDesktop();
  } else if (TLayeredWindow::CanBlend()) {
    FShowAnimationComplete = true;
    passage->SetAlpha(0);
    ShowFormWindow(SW_SHOW);
    if (passage) passage->Fade(true);
  }
}

void TluAnimationForm::FinishShowAnimation() {
  if (!FPassage || !FPassage->IsWaitingToPlay()) return;
  {
    const TWeak passage(FPassage.get());
    const TScopeGuard end([&] {
      EndPassage(passage);
      if (!FPassage) FRegion.Reset();
    });
    if (passage->Play()) HoldLastFrame();
  }
  if (FHook) Send(GetForm()->PeekHandle(), CM_STOPFORMANIMATION);
}

void TluAnimationForm::PrepareHideAnimation() {
  if (!IsWin2k() || FHideAnimationComplete) return;
  const TWeak passage = BeginPassage(FHideAnimation);
  if (!passage) return;
  const TScopeGuard end([&] { EndPassage(passage); });
  FHideAnimationComplete = true;
  if (!IsWindowsAero()) {
    PrepareRegion();
    if (passage && passage->CoverWithForm()) passage->Play();
  } else if (TLayeredWindow::CanBlend()) {
    passage->SetAlpha(255);
    passage->Fade(false);
  }
  // The form must be gone before the cover or the transparency is.
  if (passage) ShowFormWindow(SW_HIDE);
}

void TluAnimationForm::FinishHideAnimation() {
  FHideAnimationComplete = false;
  FShowAnimationComplete = false;
}

}  // namespace lumora
