// TluAnimation as a component, and its playing between two images.

#include "engine/lu_ani/animation.h"

#include <algorithm>

#include "engine/lu_ani/animation_list.h"
#include "host/core/class_info.h"
#include "host/ui/application.h"

namespace lumora {
namespace {

TluBitmap* MadeOpaque(TluBitmap* image) {
  if (image) image->SetAlpha(255);
  return image;
}

bool HasPixels(const TluBitmap* image) { return image && !image->Empty(); }

}  // namespace

const TClassInfo& TluAnimation::Class() {
  static const auto info = DescribeClass<TluAnimation, TluAnimationRec>(
      L"TluAnimation", {
                           Property(L"OnStart", &TluAnimation::OnStart),
                           Property(L"OnFinish", &TluAnimation::OnFinish),
                       });
  return info;
}

void TluAnimation::SetSourceImage(TluBitmap* image) { FSourceImage = MadeOpaque(image); }

void TluAnimation::SetDestImage(TluBitmap* image) { FDestImage = MadeOpaque(image); }

TluBitmap* TluAnimation::Keep(std::unique_ptr<TluBitmap> image) {
  return FOwnedImages.emplace_back(std::move(image)).get();
}

void TluAnimation::ExecuteImage(TCanvas& canvas, int x, int y) {
  if (!HasPixels(FSourceImage)) return;
  const TPin pin(*this);
  TPlay play(*this, canvas, {x, y});
  const bool capture = GetFreezeCanvas() && (!FDestImage || FDestImage == FFreeze->Captured);
  if (capture && !CaptureNewLook()) return;
  Run(play, FSourceImage, FDestImage);
}

void TluAnimation::PlayImages(TCanvas& canvas, TluBitmap& source, TluBitmap& dest) {
  const TPin pin(*this);
  TPlay play(*this, canvas, {});
  Run(play, &source, &dest);
}

TluAnimation::TPlay::TPlay(TluAnimation& animation, TCanvas& canvas, TPoint position)
    : Canvas(&canvas), Position(position) {
  std::erase(animation.FPlays, nullptr);
  for (TPlay* const other : animation.FPlays) {
    if (other->Canvas != Canvas || other->Position != Position) continue;
    other->Canvas = nullptr;
    other->Transition.Stop();
  }
  animation.FPlays.emplace_back(this);
}

// The images are taken by value: the properties may be given others meanwhile.
void TluAnimation::Run(TPlay& play, TWeak<TluBitmap> source, TWeak<TluBitmap> dest) {
  if (!play.Canvas || IsFreeing() || !HasPixels(source) || !HasPixels(dest)) return;
  if (OnStart) {
    OnStart(this);
    Application().ProcessMessages();
  }
  const auto [x, y] = play.Position;
  if (play.Canvas && !IsFreeing()) {
    const int slot = StartMultiAnimation(*play.Canvas, x, y, MadeOpaque(source), dest, *this, -1);
    play.Transition = TluTransition(slot);
    Wait(play);
  }
  // The end shows exactly, also when the transition could not start or was cut short.
  if (play.Canvas && dest) MadeOpaque(dest)->Draw(*play.Canvas, x, y);
  if (!IsFreeing()) OnFinish(this);
}

void TluAnimation::Wait(const TPlay& play) {
  FState = asExecuting;
  play.Transition.Wait();
  const auto isRunning = [](const TPlay* any) { return any && any->Transition.IsRunning(); };
  FState = std::ranges::any_of(FPlays, isRunning) ? asExecuting : asNormal;
}

TComponent* TluAnimation::GetParentComponent() const { return FParent; }

// A form file that names it inside its list leaves it in its place there.
void TluAnimation::SetParentComponent(TComponent* parent) {
  if (parent && parent == FParent) return;
  if (auto* const list = dynamic_cast<TluAnimationList*>(parent)) {
    list->Insert(*this);
  } else if (FParent) {
    FParent->Remove(*this);
  }
}

void TluAnimation::SetName(std::wstring_view name) {
  TluAnimationRec::SetName(name);
  OnInternalChange(this);
}

void TluAnimation::BeforeDestruction() {
  SetParentComponent(nullptr);
  for (const TPlay* const play : FPlays) {
    if (play) play->Transition.Stop();
  }
  Restore();
}

}  // namespace lumora
