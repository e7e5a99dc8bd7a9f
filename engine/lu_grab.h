#pragma once

// Pictures of live controls, made without reading the screen, and pictures of the screen.

#include "engine/lu_grab/capture.h"
#include "engine/lu_grab/grabber.h"
#include "engine/unit.h"

namespace lumora::units {
LU_API extern TUnit lu_grab;
}
