#pragma once

// The plain colours that tests paint with and then look for on the screen.

#include "host/graphics/canvas.h"
#include "host/graphics/color.h"

namespace lumora::test {

/// As RGB() makes them, which is how a TScreenshot gives its pixels.
inline constexpr COLORREF Red = RGB(255, 0, 0);
inline constexpr COLORREF Green = RGB(0, 255, 0);
inline constexpr COLORREF Blue = RGB(0, 0, 255);
inline constexpr COLORREF Yellow = RGB(255, 255, 0);
inline constexpr COLORREF White = RGB(255, 255, 255);
inline constexpr COLORREF Black = RGB(0, 0, 0);

inline void Fill(host::TCanvas& canvas, const host::TRect& rect, host::TColor color) {
  canvas.GetBrush().SetColor(color);
  canvas.FillRect(rect);
}

}  // namespace lumora::test
