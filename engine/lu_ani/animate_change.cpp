#include "engine/lu_ani/animate_change.h"

#include "host/ui/win_control.h"

namespace lumora {
namespace {

bool IsOnScreen(const TControl& control) {
  const auto* const window = dynamic_cast<const TWinControl*>(&control);
  if (window) return window->GetShowing();
  return control.GetVisible() && control.GetParent() && control.GetParent()->GetShowing();
}

}  // namespace

bool AnimateChange(TControl& control, TluAnimation* animation, const std::function<void()>& change,
                   bool forceControlUpdate) {
  const TPin pin(control);
  const TWeak<TluAnimation> player = IsOnScreen(control) ? animation : nullptr;
  const TScopeGuard restore([&] {
    if (player) player->Restore();
  });
  if (player) player->FreezeControl(&control, {0, 0, control.GetWidth(), control.GetHeight()});
  if (player) player->SetForceControlUpdate(forceControlUpdate);
  if (!control.IsFreeing()) change();
  if (player) player->Execute();
  return !control.IsFreeing();
}

}  // namespace lumora
