#pragma once

// Transitions on live controls and forms.

#include "engine/lu_ani/animate_change.h"
#include "engine/lu_ani/animation.h"
#include "engine/lu_ani/animation_list.h"
#include "engine/unit.h"

namespace lumora::units {
LU_API extern TUnit lu_ani;
}
