#pragma once

#include "engine/unit.h"

namespace lumora::units {
LU_API extern TUnit lu_PngImageEditor;
}
