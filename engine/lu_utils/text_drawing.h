#pragma once

// Drawing and measuring text in a canvas's font. `flags` are the system's DT_ flags.

#include <string_view>

#include "engine/api.h"
#include "host/graphics/canvas.h"

namespace lumora {

/// Draws without a background, whatever the brush, and gives the text's height.
LU_API int DrawText(TCanvas& canvas, std::wstring_view text, TRect& rect, UINT flags);
LU_API int DrawText(TCanvas& canvas, std::wstring_view text, int x, int y);

/// Without flags the text is measured as it stands, as one line with every "&".
LU_API int TextWidth(TCanvas& canvas, std::wstring_view text, UINT flags = 0);
LU_API int TextHeight(TCanvas& canvas, std::wstring_view text);

/// Draws in black, turned by a quarter: reading downward if `clockwise`, and otherwise upward.
/// The flags and the height that is returned are those of the text before it is turned.
LU_API int DrawVerticalText(TCanvas& canvas, std::wstring_view text, const TRect& rect, UINT flags,
                            bool clockwise);

}  // namespace lumora
