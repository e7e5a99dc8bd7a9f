#pragma once

// Entry points that not every Windows has, facts about the running system, and the redirection of
// system functions. The system's own headers supply the constants.

#include "engine/lu_winapi/api_hook.h"
#include "engine/lu_winapi/monitors.h"
#include "engine/lu_winapi/system.h"
#include "engine/lu_winapi/themes.h"
#include "engine/unit.h"

namespace lumora::units {
LU_API extern TUnit lu_winapi;
}
