#pragma once

// Small routines for rectangles, text, windows, drawing and regions.

#include "engine/lu_utils/control_geometry.h"
#include "engine/lu_utils/desktop.h"
#include "engine/lu_utils/fills.h"
#include "engine/lu_utils/glyphs.h"
#include "engine/lu_utils/parent_image.h"
#include "engine/lu_utils/processor.h"
#include "engine/lu_utils/rects.h"
#include "engine/lu_utils/regions.h"
#include "engine/lu_utils/shapes.h"
#include "engine/lu_utils/stream_strings.h"
#include "engine/lu_utils/styles.h"
#include "engine/lu_utils/text_drawing.h"
#include "engine/lu_utils/tokens.h"
#include "engine/lu_utils/wide_text.h"
#include "engine/lu_utils/windows_version.h"
#include "engine/unit.h"

namespace lumora::units {
LU_API extern TUnit lu_utils;
}
