#pragma once

// Rectangle arithmetic that holds for any coordinates.

#include <cstdint>

#include "engine/pixels/image_view.h"
#include "host/core/geometry.h"

namespace lumora::pixels {

constexpr std::int64_t WidthOf(const host::TRect& rect) {
  return std::int64_t{rect.Right} - rect.Left;
}
constexpr std::int64_t HeightOf(const host::TRect& rect) {
  return std::int64_t{rect.Bottom} - rect.Top;
}

using host::Saturated;

/// An edge that would leave the range of coordinates stops at its end.
constexpr host::TRect SaturatedBounds(std::int64_t left, std::int64_t top, std::int64_t width,
                                      std::int64_t height) {
  return {Saturated(left), Saturated(top), Saturated(left + width), Saturated(top + height)};
}
/// `rect` with its top-left corner at (x, y).
constexpr host::TRect PlacedAt(const host::TRect& rect, std::int64_t x, std::int64_t y) {
  return SaturatedBounds(x, y, WidthOf(rect), HeightOf(rect));
}
constexpr host::TRect Shifted(const host::TRect& rect, std::int64_t dx, std::int64_t dy) {
  return PlacedAt(rect, rect.Left + dx, rect.Top + dy);
}

constexpr host::TRect RectOf(TImageView view) { return {0, 0, view.Width, view.Height}; }

/// What `rect` covers of `view`; empty when that is nothing.
inline TImageView Cropped(TImageView view, const host::TRect& rect) {
  const host::TRect part = rect.Intersected(RectOf(view));
  return view.Part(part.Left, part.Top, part.Width(), part.Height());
}

/// Calls `visit(tile, part)` for each tile that touches `visible`, when `dstRect` is filled with
/// copies of `srcRect` from its top-left corner. `part` is what the tile shows of `srcRect`.
template <class Visit>
void ForEachTile(const host::TRect& dstRect, const host::TRect& srcRect, const host::TRect& visible,
                 Visit visit) {
  const host::TRect area = dstRect.Intersected(visible);
  if (area.IsEmpty() || srcRect.IsEmpty()) return;
  const std::int64_t width = WidthOf(srcRect);
  const std::int64_t height = HeightOf(srcRect);
  const std::int64_t left = area.Left - (std::int64_t{area.Left} - dstRect.Left) % width;
  const std::int64_t top = area.Top - (std::int64_t{area.Top} - dstRect.Top) % height;
  for (std::int64_t y = top; y < area.Bottom; y += height) {
    for (std::int64_t x = left; x < area.Right; x += width) {
      const host::TRect tile = PlacedAt(srcRect, x, y).Intersected(dstRect);
      visit(tile, PlacedAt(tile, srcRect.Left, srcRect.Top));
    }
  }
}

}  // namespace lumora::pixels
