#include "engine/lu_form/passage.h"

#include <algorithm>

#include "engine/lu_effect/stopwatch.h"
#include "engine/lu_freeze.h"
#include "engine/lu_grab.h"
#include "engine/lu_utils.h"
#include "engine/pixels/rounding.h"
#include "host/ui/application.h"
#include "host/ui/timer.h"

namespace lumora {
namespace {

/// The milliseconds from one step of a fade to the next.
constexpr int FadeInterval = 10;
/// The milliseconds that the windows behind a form are given to paint themselves.
constexpr int RepaintDelay = 50;

}  // namespace

TFormPassage::TFormPassage(TCustomForm& form, TluAnimation& animation)
    : FForm(form), FAnimation(&animation) {}

TFormPassage::~TFormPassage() {
  if (FCovered && FAnimation) FAnimation->Restore();
}

void TFormPassage::SetAlpha(std::uint8_t alpha) {
  if (!FLayered) FLayered.emplace(FForm.PeekHandle());
  FLayered->SetAlpha(alpha);
}

bool TFormPassage::Fade(bool in) {
  return TickWhile([&](int elapsed) {
    const long double progress = std::min(1.0L, 1.0L * elapsed / FAnimation->GetTime());
    const int alpha = pixels::Round(progress * 255);
    SetAlpha(static_cast<std::uint8_t>(in ? alpha : 255 - alpha));
    return progress < 1;
  });
}

std::unique_ptr<TluBitmap> TFormPassage::GrabDesktop() const {
  return GrabDesktopToVoBitmap(GetOnDesktopRect(FForm).Moved(GetRealBoundsRect(FForm).TopLeft()));
}

bool TFormPassage::CoverWithDesktop() { return Cover(GrabDesktop()); }

bool TFormPassage::CoverWithForm() {
  const TWeak self(this);
  // Not every system leaves a layered window out of a capture; all leave out one without a shape.
  auto vanished = std::make_unique<TVanishedWindow>(FForm.PeekHandle());
  if (!self) return false;
  FVanished = std::move(vanished);
  if (!TickWhile([](int elapsed) { return elapsed < RepaintDelay; })) return false;
  std::unique_ptr<TluBitmap> desktop = GrabDesktop();
  FVanished.reset();
  if (!self || !Cover(nullptr)) return false;
  FAnimation->SetDestImage(std::move(desktop));
  return true;
}

bool TFormPassage::Cover(std::unique_ptr<TluBitmap> image) {
  if (!FAnimation || FAnimation->IsControlFrozen()) return false;
  const TWeak self(this);
  FCovered = true;
  FAnimation->FreezeControl(&FForm, GetOnDesktopRect(FForm), std::move(image));
  return self && FAnimation && FAnimation->IsControlFrozen();
}

// Showing and activating a form can put it in front: one that stays on top, or any under Wine.
void TFormPassage::RaiseCover() const {
  const TFreezeItem* const item = FCovered ? FindFreezeItem(FForm) : nullptr;
  if (!item || !item->GetFreezeWindow()) return;
  const HWND cover = item->GetFreezeWindow()->PeekHandle();
  for (const HWND band : {HWND_NOTOPMOST, HWND_TOPMOST}) {
    SetWindowPos(cover, band, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  RedrawWindow(cover, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

bool TFormPassage::Play() {
  const TWeak self(this);
  FPlayed = true;
  RaiseCover();
  // The activation may still be on its way, and put the form in front once more.
  Application().ProcessMessages();
  if (!self) return false;
  RaiseCover();
  if (FAnimation) FAnimation->Execute();
  return self && FAnimation && !Application().GetTerminated();
}

// The ticks come from a timer, so that they go on under a message loop that a handler starts.
bool TFormPassage::TickWhile(const std::function<bool(int)>& tick) {
  const TWeak self(this);
  const auto goesOn = [&] { return self && self->FAnimation && !Application().GetTerminated(); };
  TluTimer clock;
  clock.Start();
  bool ticking = true;
  const TOwned timer = CreateOwned<TTimer>();
  timer->SetInterval(FadeInterval);
  timer->OnTimer = [&](TObject*) {
    clock.Stop();
    if (ticking && goesOn()) ticking = tick(pixels::Round(clock.GetElapsed() * 1000));
  };
  Application().PumpWhile([&] { return ticking && goesOn(); });
  return goesOn();
}

}  // namespace lumora
