#pragma once

// Covers, which keep a control's old look on the screen while it changes underneath.

#include "engine/lu_freeze/covers.h"
#include "engine/lu_freeze/freeze.h"
#include "engine/unit.h"

namespace lumora::units {
LU_API extern TUnit lu_freeze;
}
