#pragma once

// Gradients, checkers and translucent fills. An empty rectangle is left alone.

#include <span>

#include "engine/api.h"
#include "host/graphics/canvas.h"
#include "host/graphics/handles.h"

namespace lumora {

/// Fills in at most 255 bands, from the top or from the left; the last is one step short of `to`.
LU_API void FillGradientRect(TCanvas& canvas, const TRect& rect, TColor from, TColor to,
                             bool vertical);
/// Fills with 51 rings, `from` innermost, about a `center` that is given in per cent of the
/// rectangle. System colours are not resolved.
LU_API void FillRadialGradientRect(TCanvas& canvas, const TRect& rect, TColor from, TColor to,
                                   TPoint center);

/// Fills with a checker that has `even` where x + y is even. Negative coordinates are left out.
LU_API void FillHalftoneRect(TCanvas& canvas, const TRect& rect, TColor odd, TColor even);
/// The same checker in a polygon without an outline.
LU_API void FillHalftonePolygon(TCanvas& canvas, std::span<const TPoint> points, TColor odd,
                                TColor even);
/// A checker of the button face and `color`.
LU_API TBrushHandle CreateHalftoneBrush(TColor color);

/// Blends luColor(color, alpha) over the rectangle: 1 is invisible, 255 all but opaque, and 0
/// opaque.
LU_API void FillAlphaRect(TCanvas& canvas, const TRect& rect, TColor color, int alpha);

}  // namespace lumora
