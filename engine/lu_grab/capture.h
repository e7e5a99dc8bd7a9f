#pragma once

// A control's rectangles are measured from its outer top-left corner, border included. The
// controls' paint handlers run inside a capture, and their exceptions reach its caller.

#include <memory>

#include "engine/api.h"
#include "engine/lu_bitmap/bitmap.h"
#include "host/graphics/bitmap.h"
#include "host/ui/control.h"

namespace lumora {

/// Paints the part `rect` of a control and its visible children, with the control's corner at
/// (x, y). All other pixels stay as they are; a null or hidden control paints none.
LU_API void GrabControlToBitmap(TBitmap& bitmap, int x, int y, TControl* control,
                                const TRect& rect);

/// A picture of the part `rect` of a control; white where there is nothing to paint.
LU_API std::unique_ptr<TBitmap> GrabToBitmap(TControl* control, const TRect& rect);
/// The same as an opaque TluBitmap.
LU_API std::unique_ptr<TluBitmap> GrabToluBitmap(TControl* control, const TRect& rect);

/// A picture of a rectangle of the screen.
LU_API std::unique_ptr<TBitmap> GrabDesktopToBitmap(const TRect& rect);
/// The same as an opaque TluBitmap.
LU_API std::unique_ptr<TluBitmap> GrabDesktopToVoBitmap(const TRect& rect);

}  // namespace lumora
