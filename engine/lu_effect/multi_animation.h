#pragma once

// The engine: a table of slots, each playing one transition, and the timer that drives them all.
//
// The images, the animation and the canvas stay the caller's. A slot stops by itself when one of
// them goes, and when its effect raises. An index outside the table does nothing anywhere.

#include <array>
#include <memory>

#include "engine/lu_effect/frames.h"
#include "host/ui/timer.h"

namespace lumora {

/// The highest slot index.
inline constexpr int MaxAni = 200;
/// The milliseconds from one tick to the next.
inline constexpr int TimerInterval = 20;

/// Carries the timer's handler.
class LU_API TluMultiObject : public TObject {
 public:
  /// One tick: draws the next frame of every running slot.
  void DoMultiTimer(TObject* sender);
};

LU_API extern std::array<TluMultiAniRec, MaxAni + 1> MultiAniArray;
LU_API extern std::unique_ptr<TluMultiObject> MultiObject;
/// Enabled exactly while some slot is animating.
LU_API extern TWeak<TTimer> MultiTimer;

/// The first slot that is neither animating nor reserved; -1 when there is none.
LU_API int FindIndex();
/// Reserves and gives the slot that FindIndex finds.
LU_API int ReserveIndex();
LU_API void ReleaseReserved(int index);
LU_API bool IsAnimating(int index);
/// Whether any slot is animating.
LU_API bool TimerEnabled();

/// Starts a transition at (x, y) of the canvas, in the slot `index`, which is stopped first, or
/// for -1 in any free slot. Gives the slot, or -1 when there is none. Nothing starts with a
/// missing or empty image or an unknown effect.
LU_API int StartMultiAnimation(TCanvas& canvas, int x, int y, TluBitmap* sourceImage,
                               TluBitmap* destImage, TluAnimationRec& animation, int index);
/// With `drawLastFrame` it first draws the destination as far as the last frame revealed it.
LU_API void StopMultiAnimation(int index, bool drawLastFrame);
/// Advances a slot by one tick and draws its frame.
LU_API void DrawMultiAnimation(int index);

/// Refers to one transition, and never to a later one that has taken over its slot.
class LU_API TluTransition {
 public:
  TluTransition() = default;
  /// The transition that is running in the slot now, if any.
  explicit TluTransition(int index);

  bool IsRunning() const;
  void Stop() const;
  /// Has `handler`, which must not raise, called when the transition ends or is stopped.
  void SetOnStop(TEvent<> handler) const;
  /// Handles the application's messages until the transition has ended. A quit request ends it
  /// early, and stays pending.
  void Wait() const;

 private:
  int FIndex = -1;
  std::weak_ptr<const TluPlay> FPlay;
};

/// Plays a whole transition in a free slot, and handles messages meanwhile. Returns at once when
/// nothing can start.
LU_API void ExecuteAnimation(TCanvas& canvas, int x, int y, TluBitmap* sourceImage,
                             TluBitmap* destImage, TluAnimationRec& animation);

}  // namespace lumora
