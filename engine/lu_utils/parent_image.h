#pragma once

#include "engine/api.h"
#include "host/graphics/canvas.h"
#include "host/ui/control.h"

namespace lumora {

/// Paints what lies behind `control` into `canvas`, whose present origin stands for the control's
/// top-left corner: the parent's background and the graphic controls below it. Of a form only the
/// background shows, not what its OnPaint draws. Does nothing without a control or a parent.
LU_API void GetParentImage(TControl* control, TCanvas& canvas);

}  // namespace lumora
