#pragma once

// The grabber for windowed controls, which the unit registers.

#include "engine/lu_grabclass/control_grabber.h"
#include "engine/unit.h"

namespace lumora::units {
LU_API extern TUnit lu_grabclass;
}
