#pragma once

// Lines and shapes in one call. Each sets the pen and the brush that it needs, and the canvas
// keeps them. The using-declarations keep the system's routines of the same names in reach.

#include <span>

#include "engine/api.h"
#include "host/graphics/canvas.h"

namespace lumora {

LU_API void MoveTo(TCanvas& canvas, int x, int y);
using ::LineTo;
LU_API void LineTo(TCanvas& canvas, int x, int y, TColor color);

using ::DrawEdge;
/// A one-pixel border; the top-right and bottom-left corners belong to `bottomRight`.
LU_API void DrawEdge(TCanvas& canvas, const TRect& rect, TColor topLeft, TColor bottomRight);
LU_API void DrawEdge(TCanvas& canvas, int left, int top, int right, int bottom, TColor topLeft,
                     TColor bottomRight);

LU_API void DrawRect(TCanvas& canvas, const TRect& rect, TColor color);
LU_API void DrawRect(TCanvas& canvas, int left, int top, int right, int bottom, TColor color);
using ::DrawFocusRect;
LU_API void DrawFocusRect(TCanvas& canvas, const TRect& rect, TColor color);

using ::FillRect;
LU_API void FillRect(TCanvas& canvas, const TRect& rect, TColor color);
LU_API void FillRect(TCanvas& canvas, int left, int top, int right, int bottom, TColor color);
LU_API void FillRect(HDC dc, int left, int top, int right, int bottom, TColor color);

/// Has no outline.
LU_API void FillEllipse(TCanvas& canvas, const TRect& rect, TColor color);
LU_API void FillEllipse(TCanvas& canvas, int left, int top, int right, int bottom, TColor color);

/// `radius` is the width and the height of the ellipse that rounds a corner.
LU_API void DrawRoundRect(TCanvas& canvas, const TRect& rect, int radius, TColor color);
/// The outline has the same colour, in whatever style the pen has.
LU_API void FillRoundRect(TCanvas& canvas, const TRect& rect, int radius, TColor color);

LU_API void DrawPolygon(TCanvas& canvas, std::span<const TPoint> points, TColor color);
LU_API void FillPolygon(TCanvas& canvas, std::span<const TPoint> points, TColor color);

}  // namespace lumora
