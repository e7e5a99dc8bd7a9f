// TluAnimationForm as a component, and its watch over the form's messages.

#include "engine/lu_form/animation_form.h"

#include "engine/lu_form/form_messages.h"
#include "engine/lu_form/passage.h"
#include "engine/lu_winapi/system.h"
#include "host/core/class_info.h"

namespace lumora {
namespace {

void CALLBACK Reactivate(HWND window, UINT /*message*/, UINT_PTR timer, DWORD /*time*/) {
  // A window timer repeats until it is killed, and one call is enough.
  KillTimer(window, timer);
  if (IsWindowVisible(window)) BringWindowToTop(window);
}

/// Keeps the system from showing or hiding the window after all.
void DropRequest(WINDOWPOS& position) {
  // ShowWindow activates another window even when its hide has been dropped.
  if ((position.flags & SWP_HIDEWINDOW) != 0 && GetActiveWindow() == position.hwnd) {
    // Raising the window is left to a timer so that it comes after ShowWindow has moved the
    // activation. Setting the same timer again replaces it, so several dropped hides in a row
    // still lead to one call.
    SetTimer(position.hwnd, CM_FINISHHIDEANIMATION, USER_TIMER_MINIMUM, Reactivate);
  }
  position.flags = (position.flags & ~(SWP_SHOWWINDOW | SWP_HIDEWINDOW)) | SWP_NOACTIVATE;
}

}  // namespace

const TClassInfo& TluAnimationForm::Class() {
  using Self = TluAnimationForm;
  static const auto info = DescribeClass<Self, TComponent>(
      L"TluAnimationForm",
      {
          Property(L"ShowAnimationExecOnce", &Self::FShowAnimationExecOnce),
          Property(L"HideAnimationExecOnce", &Self::FHideAnimationExecOnce),
          SubObject(L"Mask", &Self::GetMask),
          Property(L"MaskColor", &Self::FMaskColor),
          Property(L"MaskMode", &Self::FMaskMode),
          Property(L"ShowAnimation", &Self::GetShowAnimation, &Self::SetShowAnimation),
          Property(L"HideAnimation", &Self::GetHideAnimation, &Self::SetHideAnimation),
      });
  return info;
}

TluAnimationForm::TluAnimationForm() = default;

TluAnimationForm::~TluAnimationForm() = default;

void TluAnimationForm::BeforeDestruction() { LeaveForm(); }

void TluAnimationForm::Loaded() {
  const TPin pin(*this);
  TComponent::Loaded();
  AdjustSizeByMask();
  InitFormHandle();
}

TCustomForm* TluAnimationForm::GetForm() const { return dynamic_cast<TCustomForm*>(GetOwner()); }

void TluAnimationForm::SetMask(const TPicture& mask) {
  FMask.Assign(mask);
  AdjustSizeByMask();
}

void TluAnimationForm::AdjustSizeByMask() {
  TCustomForm* const form = GetForm();
  if (!form || FMask.GetWidth() == 0 || FMask.GetHeight() == 0) return;
  form->SetBounds(form->GetLeft(), form->GetTop(), FMask.GetWidth(), FMask.GetHeight());
}

bool TluAnimationForm::CanAnimate() {
  TCustomForm* const form = GetForm();
  if (!form) return false;
  // Evaluated from left to right, so the window is asked only when the form has a border and Aero
  // is on.
  return form->GetBorderStyle() == bsNone || !IsWindowsAero() ||
         Send(form->GetHandle(), CM_CANSTARTFORMANIMATION) == LU_CANANIMATION;
}

void TluAnimationForm::InitFormHandle() {
  if (IsDesigning() || !GetForm()) return;
  // Hooking anew forgets what has been played, so an animation limited to one run may play again.
  FShowExec = false;
  FHideExec = false;
  FHook.emplace(*GetForm(), TWindowProcHook::THandler{this, &TluAnimationForm::FormWndProc});
}

void TluAnimationForm::LeaveForm() {
  FHook.reset();
  FPassage.reset();
}

// Requests are handled before `next`, while the window still has its old visibility, and their
// results after it, once the window has changed.
void TluAnimationForm::FormWndProc(TMessage& message, const TWndMethod& next) {
  const TPin pin(*this);
  switch (message.Msg) {
    case WM_DESTROY: LeaveForm(); break;
    case CM_VISIBLECHANGED: VisibilityRequested(message.WParam != 0); break;
    case WM_SHOWWINDOW:
      if (message.WParam != 0 && !FShowExec && !FOwnRequest) {
        Send(GetForm()->PeekHandle(), CM_STARTFORMANIMATION);
      }
      break;
    case WM_WINDOWPOSCHANGING: PositionChanging(message.GetData<WINDOWPOS>()); break;
    default: break;
  }
  next(message);
  // Handlers inside `next` may have made the component leave the form, as WM_DESTROY does above,
  // and then there is nothing left to finish.
  if (!FHook) return;
  switch (message.Msg) {
    case WM_WINDOWPOSCHANGED: return PositionChanged(message.GetData<WINDOWPOS>());
    case CM_FINISHSHOWANIMATION: return FinishShowAnimation();
    case CM_FINISHHIDEANIMATION: return FinishHideAnimation();
    default: return;
  }
}

// Can be reached again while PositionChanging is still preparing an animation; the new value then
// tells it that its own request is outdated.
void TluAnimationForm::VisibilityRequested(bool visible) {
  FVisibleRequested = visible;
  // A hide that is called off is never finished.
  if (visible) FHideAnimationComplete = false;
  FPassage.reset();
}

void TluAnimationForm::PositionChanging(WINDOWPOS& position) {
  // The request is judged by the present state: for a visible window only SWP_HIDEWINDOW counts,
  // so showing it once more passes untouched. FOwnRequest is tested last, so only a real change of
  // visibility uses it up.
  const bool show = IsWindowVisible(position.hwnd) == FALSE;
  const UINT request = show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW;
  if ((position.flags & request) == 0 || std::exchange(FOwnRequest, false)) return;
  const TCustomForm& form = *GetForm();  // The host pins it for the message.
  const bool wasVisible = form.GetVisible();
  // The system carries this request out after any that were made during the animation.
  const TScopeGuard dropIfOverruled([&] {
    // If a handler hides the form while its show is being prepared, FVisibleRequested is false but
    // `show` is true, and the show is dropped.
    if (FVisibleRequested != show || form.GetVisible() != wasVisible) DropRequest(position);
  });
  VisibilityRequested(show);
  if (show && !FShowExec) PrepareShowAnimation();
  if (!show && !FHideExec) PrepareHideAnimation();
}

void TluAnimationForm::PositionChanged(const WINDOWPOS& position) {
  if ((position.flags & SWP_SHOWWINDOW) != 0 && !FShowExec) {
    if (FPassage) FPassage->RaiseCover();
    // Posted, so that the finish runs after this position change and not inside it.
    PostMessageW(position.hwnd, CM_FINISHSHOWANIMATION, 0, 0);
    // Stays false without an assigned animation, so such a show does not use up the single run.
    FShowExec = FShowAnimationExecOnce && FShowAnimation;
  }
  if ((position.flags & SWP_HIDEWINDOW) == 0) return;
  if (FHideExec) return FinishHideAnimation();  // Unannounced, but the next show may fade again.
  PostMessageW(position.hwnd, CM_FINISHHIDEANIMATION, 0, 0);
  FHideExec = FHideAnimationExecOnce && FHideAnimation;
}

// PositionChanging takes the mark off, so that a request from a handler further in counts.
void TluAnimationForm::ShowFormWindow(int command) {
  // The mark is also taken back when ShowWindow changes nothing and PositionChanging never sees
  // it; left set, it would exempt the next request from outside.
  const TScopedValue own(FOwnRequest, true);
  ShowWindow(GetForm()->PeekHandle(), command);
}

TluAnimationForm* FindAnimationForm(const TCustomForm& form) {
  // The first match in component order wins, and a form without one gives null.
  for (TComponent* const component : form.GetComponents()) {
    if (auto* const found = dynamic_cast<TluAnimationForm*>(component)) return found;
  }
  return nullptr;
}

}  // namespace lumora
