#pragma once

// The small pictures on controls: icons, shadows, the system's glyphs and arrows.

#include "engine/api.h"
#include "engine/lu_bitmap/bitmap.h"
#include "host/core/ordinal_type.h"
#include "host/graphics/canvas.h"
#include "host/graphics/icon.h"

namespace lumora {

/// Where a glyph sits beside its caption.
LU_ENUM(TluButtonLayout, lublGlyphLeft, lublGlyphRight, lublGlyphTop, lublGlyphBottom);

using ::DrawIcon;
/// Draws the icon, if any, at its own size, where a small icon would be centred in `rect`.
LU_API void DrawIcon(HDC dc, const TRect& rect, HICON icon);
LU_API void DrawIcon(HDC dc, const TRect& rect, const TIcon* icon);
LU_API void DrawIcon(TCanvas& canvas, const TRect& rect, HICON icon);
LU_API void DrawIcon(TCanvas& canvas, const TRect& rect, const TIcon* icon);

/// A flat, translucent silhouette of the pixels that are neither keyed out nor of alpha 0.
LU_API void DrawGlyphShadow(TCanvas& canvas, int x, int y, const TluBitmap& glyph, TColor color);

/// Draws in `color` what the system's DrawFrameControl draws in black, and nothing else.
LU_API void DrawFrameControlGlyph(TCanvas& canvas, const TRect& rect, UINT type, UINT style,
                                  TColor color);

/// A small triangle in the middle of `rect`. With `code` 1 it points left, with 2 right, with 3 up
/// and with 4 down; any other code draws nothing.
LU_API void DrawArrowImage(TCanvas& canvas, const TRect& rect, TColor color, int code);
/// The same, enlarged. A factor below 1 counts as 1, and one that rounds upward is rounded.
LU_API void DrawArrowScaledImage(TCanvas& canvas, const TRect& rect, TColor color,
                                 double scaleFactor, int code);

}  // namespace lumora
