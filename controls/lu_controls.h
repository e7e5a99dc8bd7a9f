#pragma once

// The animated controls, and the routines that they draw with.

#include "controls/lu_controls/animation_slot.h"
#include "controls/lu_controls/control_support.h"
#include "controls/lu_controls/x_button.h"
#include "engine/unit.h"

namespace lumora::units {
LU_API extern TUnit lu_controls;
}
