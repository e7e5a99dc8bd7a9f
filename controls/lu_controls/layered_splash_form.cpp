#include "controls/lu_controls/layered_splash_form.h"

#include "engine/lu_winapi/system.h"
#include "host/core/class_info.h"
#include "host/core/exceptions.h"

namespace lumora {
namespace {

constexpr UINT_PTR FadeInTimer = 1;
constexpr int FadeSteps = 15;
constexpr DWORD FadeStepTime = 6;

/// The form's window, made layered if it is not: a form replaces its window for many reasons.
HWND LayeredWindowOf(TCustomForm& form) {
  const HWND window = form.GetHandle();
  const LONG style = GetWindowLongW(window, GWL_EXSTYLE);
  if ((style & WS_EX_LAYERED) == 0) SetWindowLongW(window, GWL_EXSTYLE, style | WS_EX_LAYERED);
  return window;
}

}  // namespace

const TClassInfo& TluLayeredSplashForm::Class() {
  using Self = TluLayeredSplashForm;
  static const auto info = DescribeClass<Self, TComponent>(L"TluLayeredSplashForm", {
    Property(L"OnShowAnimation", &Self::FOnShowAnimation),
        Property(L"OnHideAnimation", &Self::FOnHideAnimation),
        Property(L"PngImageStorage", &Self::GetPngImageStorage, &Self::SetPngImageStorage),
        Property(L"PngImageIndex", &Self::FPngImageIndex),
#if LUMORA_EDITION_12
        Property(L"ImageCollection", &Self::GetImageCollection, &Self::SetImageCollection),
        Property(L"ImageCollecitonIndex", &Self::GetImageCollectionIndex,
                 &Self::SetImageCollectionIndex),
        Property(L"ImageCollectionProportional", &Self::FImageCollectionProportional),
#endif
  });
  return info;
}

void TluLayeredSplashForm::AfterConstruction() {
  TComponent::AfterConstruction();
  if (!GetOwner()) return;
  auto* const form = dynamic_cast<TCustomForm*>(GetOwner());
  if (!form) throw EInvalidCast(L"The owner of a TluLayeredSplashForm must be a form");
  const TPin pin(*form);
  form->SetAutoSize(false);
  form->SetAutoScroll(false);
  form->SetBorderStyle(bsNone);
  if (form->IsDesigning()) return;
  FForm = form;
  FFormVisible = form->GetShowing();
  FHook.emplace(*form, TWindowProcHook::THandler(this, &TluLayeredSplashForm::NewWndProc));
  LayeredWindowOf(*form);
}

void TluLayeredSplashForm::Detach() noexcept {
  StopFadeInTimer();
  FHook.reset();
  FForm = nullptr;
  TComponent::Detach();
}

void TluLayeredSplashForm::Loaded() {
  TComponent::Loaded();
  CreateLayeredSplash();
}

void TluLayeredSplashForm::CreateLayeredSplash() {
  if (!FForm || IsDesigning()) return;
  const TPin pin(*this);
  if (CopyFromCollection() || CopyFromStorage()) UpdateLayeredSplash(Opaque);
}

#if LUMORA_EDITION_12
void TluLayeredSplashForm::SetImageCollectionIndex(int index) {
  if (index >= 0) FImageCollectionIndex = index;
}

bool TluLayeredSplashForm::CopyFromCollection() {
  TCustomImageCollection* const images = FSources.ImageCollection;
  if (!images || !images->IsIndexAvailable(FImageCollectionIndex)) return false;
  FBuffer.SetSize(FForm->GetWidth(), FForm->GetHeight());
  if (FBuffer.Empty()) return false;
  FBuffer.Clear(0);
  images->Draw(FBuffer.GetCanvas(), FBuffer.GetRect(), FImageCollectionIndex,
               FImageCollectionProportional);
  return true;
}
#else
bool TluLayeredSplashForm::CopyFromCollection() { return false; }
#endif

bool TluLayeredSplashForm::CopyFromStorage() {
  if (Area(FSources.GetSize(FPngImageIndex)) == 0) return false;
  FSources.CopyTo(FBuffer, FPngImageIndex);
  FBuffer.CheckRGBA();
  FForm->SetBounds(FForm->GetLeft(), FForm->GetTop(), FBuffer.GetWidth(), FBuffer.GetHeight());
  return true;
}

void TluLayeredSplashForm::UpdateLayeredSplash(int alpha) {
  if (!FForm || IsDesigning() || FBuffer.Empty() || !winapi::UpdateLayeredWindow) return;
  FAlpha = alpha;
  POINT position{FForm->GetLeft(), FForm->GetTop()};
  SIZE size{FBuffer.GetWidth(), FBuffer.GetHeight()};
  POINT origin{};
  BLENDFUNCTION blend{AC_SRC_OVER, 0, static_cast<BYTE>(alpha), AC_SRC_ALPHA};
  const TPin pin(*this);
  winapi::UpdateLayeredWindow(LayeredWindowOf(*FForm), nullptr, &position, &size, FBuffer.GetDC(),
                              &origin, 0, &blend, ULW_ALPHA);
}

void TluLayeredSplashForm::NewWndProc(TMessage& message, const TWndMethod& oldWindowProc) {
  const TPin pin(*this);
  if (message.Msg == WM_SHOWWINDOW) {
    message.WParam != 0 ? FormShowing() : FormHiding();
  } else if (message.Msg == WM_TIMER && message.WParam == FadeInTimer && FFadeInDue) {
    StopFadeInTimer();
    Fade(0, Opaque);
  }
  oldWindowProc(message);
}

void TluLayeredSplashForm::FormShowing() {
  // A form that is visible already has only replaced its window, and does not fade in anew.
  if (!std::exchange(FFormVisible, true)) FFadeInDue = FOnShowAnimation;
  const HWND window = LayeredWindowOf(*FForm);
  if (FFadeInDue) SetTimer(window, FadeInTimer, 1, nullptr);
  UpdateLayeredSplash(FFadeInDue ? 0 : FAlpha);
}

void TluLayeredSplashForm::FormHiding() {
  if (!std::exchange(FFormVisible, false)) return;
  // Neither a fade-out nor a fade-in that never came may leave the next show invisible.
  const bool leftTransparent = FOnHideAnimation || FFadeInDue;
  StopFadeInTimer();
  if (FOnHideAnimation) Fade(Opaque, 0);
  if (leftTransparent) FAlpha = Opaque;
}

void TluLayeredSplashForm::StopFadeInTimer() {
  if (std::exchange(FFadeInDue, false) && FForm && FForm->HandleAllocated()) {
    KillTimer(FForm->PeekHandle(), FadeInTimer);
  }
}

void TluLayeredSplashForm::Fade(int from, int to) {
  for (int step = 1; step <= FadeSteps; ++step) {
    if (step > 1) Sleep(FadeStepTime);
    UpdateLayeredSplash(from + (to - from) * step / FadeSteps);
  }
}

}  // namespace lumora
