#pragma once

// Arithmetic on rectangles, whose right and bottom edges are exclusive.

#include <span>

#include "engine/api.h"
#include "host/core/geometry.h"
#include "host/core/win32.h"

namespace lumora {

constexpr int RectWidth(const TRect& rect) { return rect.Width(); }
constexpr int RectHeight(const TRect& rect) { return rect.Height(); }

using ::IsRectEmpty;
/// Whether the width or the height is 0 or less.
constexpr bool IsRectEmpty(const TRect& rect) { return rect.IsEmpty(); }

/// The rectangle grown by `offset` on every side.
constexpr TRect RectOffset(const TRect& rect, int offset) { return rect.Inflated(offset, offset); }

/// Whether `inner` lies inside `outer`; their edges may coincide.
constexpr bool RectInRect(const TRect& inner, const TRect& outer) {
  return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right &&
         inner.Bottom <= outer.Bottom;
}

constexpr bool CompareRect(const TRect& a, const TRect& b) { return a == b; }

/// Moves `rect` to the middle of the top edge of `bounds`, and returns it.
LU_API TRect RectHCenter(TRect& rect, const TRect& bounds);
/// Moves `rect` to the middle of the left edge of `bounds`, and returns it.
LU_API TRect RectVCenter(TRect& rect, const TRect& bounds);
/// Moves `rect` to the middle of `bounds`, and returns it.
LU_API TRect RectCenter(TRect& rect, const TRect& bounds);

/// `rect` with each side moved in by its margin. Margins that do not fit are scaled down, but in
/// one direction only: the horizontal one, if neither fits.
LU_API TRect MarginRect(const TRect& rect, const TRect& margin);

/// Tests by the winding rule.
LU_API bool PointInPolygon(TPoint point, std::span<const TPoint> points);

}  // namespace lumora
