/*
 * Starts and stops the transition engine as a unit. StartUp sets up the shared slots, the timer
 * and the effect lists, and ShutDown releases them.
 */
#include "engine/lu_effect.h"

#include "host/core/class_info.h"
#include "host/core/random.h"

namespace lumora {
namespace {

void StartUp() {
  RegisterClass(TluAnimationRec::Class());
  Randomize();
  MultiAniArray.fill({});
  MultiObject = std::make_unique<TluMultiObject>();
  MultiTimer = Create<TTimer>(nullptr);
  MultiTimer->OnTimer = {MultiObject.get(), &TluMultiObject::DoMultiTimer};
  MultiTimer->SetInterval(TimerInterval);
  MultiTimer->SetEnabled(false);
  RegisterBuiltInEffects();
  BuildEffectList();
}

void ShutDown() {
  // The timer goes first, because its OnTimer points into MultiObject.
  if (MultiTimer) MultiTimer->Free();
  MultiObject.reset();
  MultiAniArray.fill({});
  EffectList.reset();
  ProcList.reset();
  UnregisterClass(TluAnimationRec::Class());
}

}  // namespace

constinit TUnit units::lu_effect(StartUp, ShutDown);

}  // namespace lumora
