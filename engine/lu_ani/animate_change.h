#pragma once

#include <functional>
#include <optional>

#include "engine/lu_ani/animation.h"

namespace lumora {

/// Runs `change` and reveals its result through a transition: freeze, change, execute, restore.
/// Without an animation, or while the control is not on the screen, it only runs `change`; nothing
/// plays either when `change` takes the control off the screen.
///
/// Returns when the transition has ended, and says whether the control is still there; `change`
/// is not run if it has gone before. The cover is removed whatever is raised.
/// `forceControlUpdate`, if given, replaces the animation's own ForceControlUpdate.
LU_API bool AnimateChange(TControl& control, TluAnimation* animation,
                          const std::function<void()>& change,
                          std::optional<bool> forceControlUpdate = {});

}  // namespace lumora
