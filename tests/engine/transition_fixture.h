#pragma once

#include <functional>

#include "engine/lu_ani.h"
#include "engine/lu_freeze.h"
#include "tests/support/form_fixture.h"

namespace lumora::test {

/// A form with a list that holds a short "Fade". In the end no cover or transition may be left.
class TTransitionFixture : public TFormFixture {
 protected:
  TTransitionFixture() {
    AddList();
    MultiTimer->OnTimer = [this](TObject* sender) { Tick(sender); };
  }
  ~TTransitionFixture() override {
    MultiTimer->OnTimer = {MultiObject.get(), &TluMultiObject::DoMultiTimer};
    EXPECT_FALSE(FMidway) << "No transition was played";
    Form.Reset();
    ExpectNothingLeft();
  }

  TluAnimation* AddAnimation() {
    auto* const animation = Create<TluAnimation>(Form.Get());
    animation->SetEffect(L"Fade");
    animation->SetTime(50);
    List->Insert(*animation);
    return animation;
  }

  /// Replaces the form, with all that is on it, by a fresh one.
  void Renew() {
    Form = CreateOwned<TForm>();
    PlaceForm();
    AddList();
  }

  /// Runs `action` from the timer, with the next transition's first frame on the screen: at 40
  /// percent if its Time is 50, however busy the machine is.
  void Midway(std::function<void()> action) { FMidway = std::move(action); }

  /// A handler that runs `action` the first time only.
  static TNotifyEvent Once(std::function<void()> action) {
    return [action = std::move(action)](TObject*) mutable {
      if (action) std::exchange(action, {})();
    };
  }

  static void WaitForTransitions() {
    PumpUntil([] { return !TimerEnabled(); });
  }

  void ExpectNothingLeft() {
    EXPECT_FALSE(TimerEnabled());
    EXPECT_TRUE(FreezeList.empty());
    EXPECT_FALSE(Animation && (Animation->IsControlFrozen() || Animation->GetState() != asNormal));
  }

  TWeak<TluAnimationList> List;
  TWeak<TluAnimation> Animation;

 private:
  void AddList() {
    List = Create<TluAnimationList>(Form.Get());
    Animation = AddAnimation();
  }

  void Tick(TObject* sender) {
    MultiObject->DoMultiTimer(sender);
    if (FMidway) std::exchange(FMidway, {})();
  }

  std::function<void()> FMidway;
};

}  // namespace lumora::test
