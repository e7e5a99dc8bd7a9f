#include "examples/gallery/tour.h"

#include "engine/lu_effect.h"

namespace gallery {

void TTour::ExpectMidTransition(std::source_location caller) {
  Expect(lumora::TimerEnabled, caller);
  const auto isEarly = [](const lumora::TluMultiAniRec& slot) {
    return slot.Animating && slot.Animation && slot.CurTime < 0.4 * slot.Animation->GetTime();
  };
  Expect([&] { return std::ranges::none_of(lumora::MultiAniArray, isEarly); }, caller);
}

void TTour::ExpectTransitionsEnded(std::source_location caller) {
  Expect([] { return !lumora::TimerEnabled(); }, caller);
}

void TTour::ScreenshotMidway(std::wstring_view name, lumora::TluAnimation& animation,
                             const std::function<void()>& start) {
  AtMidway(animation, start, [&] { Screenshot(name); });
}

void TTour::AtMidway(lumora::TluAnimation& animation, const std::function<void()>& start,
                     const std::function<void()>& action) {
  constexpr int LongestTime = 9000;
  constexpr int Midway = LongestTime / 2;
  const int time = animation.GetTime();
  animation.SetTime(LongestTime);
  start();

  auto& slots = lumora::MultiAniArray;
  const auto plays = [&](const lumora::TluMultiAniRec& slot) {
    return slot.Animating && slot.Animation == &animation;
  };
  Expect([&] { return std::ranges::any_of(slots, plays); });
  lumora::TluMultiAniRec& slot = *std::ranges::find_if(slots, plays);
  slot.CurTime = Midway;
  // A few frames more, for the screen to catch up.
  Expect([&] { return plays(slot) && slot.CurTime > Midway + 100; });
  action();

  animation.SetTime(time);
  Expect([&] { return !animation.IsControlFrozen(); });
}

}  // namespace gallery
