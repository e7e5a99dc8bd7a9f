/*
 * Plays transitions in a fixed table of slots driven by one timer. StartMultiAnimation fills a
 * slot; on a tick DrawMultiAnimation moves its time on and DrawFrame lets the effect compose a
 * picture for the canvas; StopMultiAnimation empties the slot. An effect or an OnStop handler may
 * start or stop slots from inside these calls, so a transition is recognised by its Play pointer
 * and not by its index. The timer follows the Animating flags, so code that changes one must call
 * UpdateTimer afterwards.
 */
#include "engine/lu_effect/multi_animation.h"

#include <algorithm>

#include "engine/lu_effect/stopwatch.h"
#include "engine/pixels/rounding.h"
#include "host/core/callback_boundary.h"
#include "host/core/random.h"
#include "host/ui/application.h"

namespace lumora {
namespace {

bool IsSlot(int index) { return index >= 0 && index <= MaxAni; }

bool HasPixels(const TluBitmap* image) { return image && !image->Empty(); }

bool HasAllItNeeds(const TluMultiAniRec& slot) {
  return slot.Animation && slot.Canvas && HasPixels(slot.SourceImage) && HasPixels(slot.DestImage);
}

void UpdateTimer() {
  if (MultiTimer) MultiTimer->SetEnabled(TimerEnabled());
}

TluProcItem* ChooseEffect(const std::wstring& effect) {
  if (!ProcList || ProcList->GetCount() == 0) return nullptr;
  if (effect != SRandomSelection) return ProcList->GetProcs(effect);
  Randomize();
  return ProcList->Get(Random(ProcList->GetCount()));
}

std::uint8_t PercentDone(const TluMultiAniRec& slot) {
  // With a GetTime of 500 the first tick brings CurTime from 0.01 to 20.01, which gives 4.002 and
  // so 4. A late tick can go far past 100, so the clamp has to come before the cast to a byte.
  const long double percent =
      static_cast<long double>(slot.CurTime) / slot.Animation->GetTime() * 100;
  return static_cast<std::uint8_t>(pixels::Round(std::clamp(percent, 0.0L, 100.0L)));
}

/// Composes and shows one frame, and says whether there are more to come.
bool DrawFrame(int index) {
  // The effect may stop or restart the slot, or free the animation: it works on a copy.
  const TluMultiAniRec slot = MultiAniArray.at(index);
  const TPin pin(*slot.Animation);
  const std::uint8_t percent = PercentDone(slot);
  CalcFrame(slot, percent);
  // A different Play means that the effect stopped or restarted the slot, and this frame must not
  // reach the canvas any more.
  if (MultiAniArray.at(index).Play != slot.Play || !HasAllItNeeds(slot)) return false;
  slot.Play->ResultImage.Draw(*slot.Canvas, slot.X, slot.Y);
  return percent < 100;
}

}  // namespace

std::array<TluMultiAniRec, MaxAni + 1> MultiAniArray;
std::unique_ptr<TluMultiObject> MultiObject;
TWeak<TTimer> MultiTimer;

void TluMultiObject::DoMultiTimer(TObject* /*sender*/) {
  TluTimer stopwatch;
  stopwatch.Start();
  for (int index = 0; index <= MaxAni; ++index) {
    ReportExceptions([index] { DrawMultiAnimation(index); });
  }
  stopwatch.Stop();
  // Slow drawing costs frames, not time.
  const auto milliseconds = static_cast<float>(stopwatch.GetElapsed() * 1000);
  // With 35 ms of drawing a running slot moves on by 20 + 35 = 55 ms per tick. Idle slots are
  // advanced too, without effect, because a start sets CurTime anew.
  for (TluMultiAniRec& slot : MultiAniArray) slot.CurTime += milliseconds;
}

int FindIndex() {
  const auto free = std::ranges::find_if(
      MultiAniArray, [](const TluMultiAniRec& slot) { return !slot.Animating && !slot.Reserved; });
  return free == MultiAniArray.end() ? -1 : static_cast<int>(free - MultiAniArray.begin());
}

int ReserveIndex() {
  const int index = FindIndex();
  if (IsSlot(index)) MultiAniArray.at(index).Reserved = true;
  return index;
}

void ReleaseReserved(int index) {
  if (IsSlot(index)) MultiAniArray.at(index).Reserved = false;
}

bool IsAnimating(int index) { return IsSlot(index) && MultiAniArray.at(index).Animating; }

bool TimerEnabled() { return std::ranges::any_of(MultiAniArray, &TluMultiAniRec::Animating); }

int StartMultiAnimation(TCanvas& canvas, int x, int y, TluBitmap* sourceImage, TluBitmap* destImage,
                        TluAnimationRec& animation, int index) {
  if (index == -1) index = FindIndex();
  if (!IsSlot(index) || !MultiTimer) return -1;
  // Comes before the checks below, so a start that they refuse still ends what was playing in the
  // slot.
  StopMultiAnimation(index, false);
  if (!HasPixels(sourceImage) || !HasPixels(destImage)) return index;

  TluProcItem* const procItem = ChooseEffect(animation.GetEffect());
  std::optional<TluProc> proc;
  if (animation.GetEffect() != SBitmap) {
    if (!procItem || !procItem->HasProc()) return index;
    proc = procItem->GetProc();
  }
  // Made before the slot is filled: if it throws, the slot does not count as animating.
  std::shared_ptr<TluPlay> play = MakePlay(*sourceImage, animation, proc);
  TluMultiAniRec& slot = MultiAniArray.at(index);
  slot.SourceImage = sourceImage;
  slot.DestImage = destImage;
  slot.Animation = &animation;
  slot.ProcItem = procItem;
  slot.Play = std::move(play);
  slot.CurTime = 0.01F;
  slot.Animating = true;
  slot.Canvas = &canvas;
  slot.X = x;
  slot.Y = y;
  UpdateTimer();
  return index;
}

void StopMultiAnimation(int index, bool drawLastFrame) {
  if (!IsAnimating(index)) return;
  // A stopped slot holds on to nothing of what it played, and keeps only its reservation.
  TluMultiAniRec& live = MultiAniArray.at(index);
  TluMultiAniRec idle;
  idle.Reserved = live.Reserved;
  // The slot is idle before any drawing or handler runs, so OnStop may start a new transition in
  // it. The local copy keeps the old Play alive until OnStop has returned.
  const TluMultiAniRec slot = std::exchange(live, idle);
  UpdateTimer();
  if (drawLastFrame && HasAllItNeeds(slot) && slot.Canvas->HandleAllocated()) {
    slot.DestImage->SetAlphaBlend(true);
    slot.DestImage->Draw(slot.Play->ResultImage, 0, 0);
    slot.Play->ResultImage.Draw(*slot.Canvas, slot.X, slot.Y);
  }
  slot.Play->OnStop();
}

void DrawMultiAnimation(int index) {
  if (!IsAnimating(index)) return;
  TluMultiAniRec& slot = MultiAniArray.at(index);
  if (!HasAllItNeeds(slot)) return StopMultiAnimation(index, false);
  slot.CurTime += TimerInterval;
  // A nested call for a slot that is still drawing adds its time and leaves, so frames of one
  // transition do not overlap.
  if (std::exchange(slot.Drawing, true)) return;

  bool goesOn = false;
  // The reference is taken before the frame, so if the effect restarts the slot, the newcomer is
  // neither stopped nor has its Drawing flag cleared. When DrawFrame raises, goesOn is still false
  // and the transition stops.
  const TScopeGuard finish([&, transition = TluTransition(index)] {
    if (transition.IsRunning()) slot.Drawing = false;
    if (!goesOn) transition.Stop();
  });
  goesOn = DrawFrame(index);
}

TluTransition::TluTransition(int index) : FIndex(index) {
  if (IsAnimating(index)) FPlay = MultiAniArray.at(index).Play;
}

bool TluTransition::IsRunning() const {
  // An expired FPlay locks to null, which cannot equal the Play of an animating slot.
  return IsAnimating(FIndex) && MultiAniArray.at(FIndex).Play == FPlay.lock();
}

void TluTransition::Stop() const {
  if (IsRunning()) StopMultiAnimation(FIndex, false);
}

void TluTransition::SetOnStop(TEvent<> handler) const {
  if (IsRunning()) MultiAniArray.at(FIndex).Play->OnStop = std::move(handler);
}

void TluTransition::Wait() const {
  const TluTransition transition = *this;  // A handler may free whatever holds this one.
  Application().PumpWhile([&] { return transition.IsRunning(); });
  transition.Stop();
}

void ExecuteAnimation(TCanvas& canvas, int x, int y, TluBitmap* sourceImage, TluBitmap* destImage,
                      TluAnimationRec& animation) {
  TluTransition(StartMultiAnimation(canvas, x, y, sourceImage, destImage, animation, -1)).Wait();
}

}  // namespace lumora
