#pragma once

// Text with a reflection, a shadow or a glow. Each routine draws the text itself last, in the
// canvas's font, and leaves the brush clear. `format` holds the system's DT_ flags. A system colour
// must have been resolved.

#include <string_view>

#include "engine/api.h"
#include "host/graphics/canvas.h"

namespace lumora {

/// Draws text with its fading mirror image, which starts `reflectionOffset` below it.
LU_API void DrawReflectionText(TCanvas& canvas, const TRect& rect, std::wstring_view text,
                               UINT format, int reflectionOffset, TColor reflectionColor);

/// Draws text over its blurred shadow, which lies `shadowDistance` to the right and down.
LU_API void DrawEffectText(TCanvas& canvas, const TRect& rect, std::wstring_view text, UINT format,
                           int shadowDistance, TColor shadowColor, int blurRadius);

/// The same with a shadow that is a pixel thicker on every side, which makes a glow.
LU_API void DrawEffectText2(TCanvas& canvas, const TRect& rect, std::wstring_view text, UINT format,
                            int shadowDistance, TColor shadowColor, int blurRadius);

}  // namespace lumora
