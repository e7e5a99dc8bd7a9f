#pragma once

// What drawing with the package's own kernels needs to know of a device context.

#include <cstdint>
#include <vector>

#include "engine/api.h"
#include "engine/pixels/rects.h"
#include "host/core/win32.h"

namespace lumora {

class TluBitmap;

/// The bounds of what can be drawn on, in logical coordinates; empty for no context.
TRect VisibleRect(HDC dc);

/// A memory context's origins and clipping, for drawing straight into its pixels.
class TPixelMapping {
 public:
  explicit TPixelMapping(HDC dc);

  /// Calls `draw(rect, clip)`, both in pixels, for each rectangle of the clipping region.
  template <class Drawing>
  void Draw(const TRect& logicalRect, Drawing draw) const {
    const TRect rect = pixels::Shifted(logicalRect, FOffsetX, FOffsetY);
    for (const TRect& clip : FClips)
      if (clip.Intersects(rect)) draw(rect, clip);
  }

 private:
  std::int64_t FOffsetX = 0;
  std::int64_t FOffsetY = 0;
  std::vector<TRect> FClips;
};

/// The routine behind GetBitsFromDCFunc.
void* GetBitsFromDC(HDC dc, int& width, int& height, int& bitCount);

/// Reads what is visible of `dstRect` into a bitmap, draws `src` onto that, and writes it back.
void DrawThroughBuffer(HDC dc, const TRect& dstRect, const TluBitmap& src, const TRect& srcRect);

}  // namespace lumora
