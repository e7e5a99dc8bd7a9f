#include "engine/lu_ani/animate_change.h"

namespace lumora {

bool AnimateChange(TControl& control, TluAnimation* animation, const std::function<void()>& change,
                   std::optional<bool> forceControlUpdate) {
  const TPin pin(control);
  const TWeak<TluAnimation> player = control.IsOnScreen() ? animation : nullptr;
  const TScopeGuard restore([&] {
    if (player) player->Restore();
  });
  if (player) player->FreezeControl(&control, {0, 0, control.GetWidth(), control.GetHeight()});
  if (player && forceControlUpdate) player->SetForceControlUpdate(*forceControlUpdate);
  if (!control.IsFreeing()) change();
  if (player) player->Execute();
  return !control.IsFreeing();
}

}  // namespace lumora
