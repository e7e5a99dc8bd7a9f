// How the bitmap draws and tiles itself onto something else.

#include <algorithm>

#include "engine/lu_bitmap/bitmap.h"
#include "engine/lu_bitmap/blits.h"
#include "engine/lu_bitmap/device_context.h"
#include "engine/lu_bitmap/registry.h"
#include "engine/pixels/rects.h"

namespace lumora {
namespace {

using pixels::ForEachTile;
using pixels::PlacedAt;

/// The routine that the flags of `src` ask for.
template <class Routine>
Routine ForMode(const TluBitmap& src, Routine alphaBlend, Routine transparent, Routine opaque) {
  // AlphaBlend is asked first, so it wins when both flags are set. The three routines must share
  // one type, which lets the same choice serve bitmaps, contexts and raw sections.
  if (src.GetAlphaBlend()) return alphaBlend;
  return src.GetTransparent() ? transparent : opaque;
}

// The clip travels beside the full `dstRect` because the stretch ratio follows from the whole
// rectangle; cutting `dstRect` itself would change the scale of what remains.
void DrawOnBitmap(TluBitmap& dst, const TRect& dstRect, const TRect& dstClip, const TluBitmap& src,
                  const TRect& srcRect) {
  const auto stretch =
      ForMode(src, StretchAlphaBlendFunc, StretchTransparentFunc, StretchOpaqueFunc);
  stretch(dst, dstRect, dstClip, src, srcRect);
}

/// Whether the system's arithmetic is safe with these coordinates.
bool SuitsSystem(const TRect& rect) {
  // Both bounds are included: an edge at 16777216 still goes to the system, while one at 16777217
  // sends the whole drawing through DrawThroughBuffer.
  constexpr int Limit = 1 << 24;
  const auto [low, high] = std::minmax({rect.Left, rect.Top, rect.Right, rect.Bottom});
  return low >= -Limit && high <= Limit;
}

void DrawThroughSystem(HDC dc, const TRect& dstRect, const TluBitmap& src, const TRect& srcRect) {
  if (!SuitsSystem(dstRect) || !SuitsSystem(srcRect)) {
    DrawThroughBuffer(dc, dstRect, src, srcRect);
    return;
  }
  const auto stretch =
      ForMode(src, StretchToDCAlphaBlendFunc, StretchToDCTransparentFunc, StretchToDCOpaqueFunc);
  stretch(dc, dstRect.Left, dstRect.Top, dstRect.Width(), dstRect.Height(), src, srcRect.Left,
          srcRect.Top, srcRect.Width(), srcRect.Height());
}

/// Tiles straight into the context's section; false if that is not a bottom-up one of 32 bits.
bool TileIntoSection(HDC dc, const TRect& dstRect, const TluBitmap& src, const TRect& srcRect) {
  int width = 0;
  int height = 0;
  int bitCount = 0;
  void* const bits = GetBitsFromDCFunc(dc, width, height, bitCount);
  // Gives up before a single pixel is written, so the caller can start over by another way without
  // blending any tile twice.
  if (!bits || bitCount != 32 || height <= 0) return false;

  const auto stretch =
      ForMode(src, StretchToDibAlphaBlendFunc, StretchToDibTransparentFunc, StretchToDibOpaqueFunc);
  // Writing to the section's memory bypasses the context, so its origins and clipping must be
  // applied here. One mapping serves all the tiles, which arrive in the context's own coordinates.
  const TPixelMapping mapping(dc);
  ForEachTile(dstRect, srcRect, VisibleRect(dc), [&](const TRect& tile, const TRect& part) {
    mapping.Draw(tile, [&](const TRect& rect, const TRect& clip) {
      stretch(bits, rect, clip, width, height, src, part);
    });
  });
  // True means that the context was suitable, even if no tile was visible; the caller must not
  // tile again.
  return true;
}

template <class Target>
void DrawTiles(Target& target, const TRect& visible, const TRect& dstRect, const TRect& dstClip,
               const TluBitmap& src, const TRect& srcRect) {
  ForEachTile(dstRect, srcRect, visible, [&](const TRect& tile, const TRect& part) {
    // `dstClip` selects tiles but does not cut them. With tiles 10 wide from x = 0, a clip from 12
    // to 15 picks only the second tile, which is drawn in full from 10 to 20. Each tile goes
    // through the Draw overload for the target's type, so the flags and the choice of routine hold
    // here too.
    if (dstClip.IsEmpty() || tile.Intersects(dstClip)) src.Draw(target, tile, part);
  });
}

}  // namespace

void TluBitmap::Draw(HDC dc, int x, int y) const { Draw(dc, x, y, GetRect()); }

void TluBitmap::Draw(HDC dc, int x, int y, const TRect& srcRect) const {
  // The target gets the size of `srcRect`, so nothing is stretched.
  Draw(dc, PlacedAt(srcRect, x, y), srcRect);
}

void TluBitmap::Draw(HDC dc, const TRect& dstRect) const { Draw(dc, dstRect, GetRect()); }

void TluBitmap::Draw(HDC dc, const TRect& dstRect, const TRect& srcRect) const {
  // A context that belongs to a TluBitmap is drawn on by the package's own routines, straight into
  // the pixels. That bypasses the context, so TPixelMapping has to supply its origins and
  // clipping. Any other context goes to the system routines, which need a bitmap that is not
  // empty.
  if (TluBitmap* const bitmap = FindBitmapByDC(dc)) {
    TPixelMapping(dc).Draw(dstRect, [&](const TRect& rect, const TRect& clip) {
      DrawOnBitmap(*bitmap, rect, clip, *this, srcRect);
    });
  } else if (!Empty()) {
    DrawThroughSystem(dc, dstRect, *this, srcRect);
  }
}

void TluBitmap::Draw(TCanvas& canvas, int x, int y) const { Draw(canvas, x, y, GetRect()); }

void TluBitmap::Draw(TCanvas& canvas, int x, int y, const TRect& srcRect) const {
  Draw(canvas, PlacedAt(srcRect, x, y), srcRect);
}

void TluBitmap::Draw(TCanvas& canvas, const TRect& dstRect) const {
  Draw(canvas, dstRect, GetRect());
}

void TluBitmap::Draw(TCanvas& canvas, const TRect& dstRect, const TRect& srcRect) const {
  // Going by the handle means that the canvas of a TluBitmap is recognised as well, and takes the
  // same path as its context.
  Draw(canvas.GetHandle(), dstRect, srcRect);
}

void TluBitmap::Draw(TluBitmap& bitmap, int x, int y) const { Draw(bitmap, x, y, GetRect()); }

void TluBitmap::Draw(TluBitmap& bitmap, int x, int y, const TRect& srcRect) const {
  Draw(bitmap, PlacedAt(srcRect, x, y), srcRect);
}

void TluBitmap::Draw(TluBitmap& bitmap, const TRect& dstRect) const {
  Draw(bitmap, dstRect, GetRect());
}

void TluBitmap::Draw(TluBitmap& bitmap, const TRect& dstRect, const TRect& srcRect) const {
  // The target rectangle serves as its own clip, for there is no context that could narrow it.
  DrawOnBitmap(bitmap, dstRect, dstRect, *this, srcRect);
}

void TluBitmap::Tile(HDC dc, const TRect& dstRect, const TRect& srcRect) const {
  // The order of the tests matters: TileIntoSection draws when it succeeds, so it is asked last.
  // The package's own bitmaps are left to Draw, which finds them by their context. The empty clip
  // in the call below stands for all tiles.
  if (EnableDibOperation && !FindBitmapByDC(dc) && TileIntoSection(dc, dstRect, *this, srcRect))
    return;
  TileClip(dc, dstRect, srcRect, {});
}

void TluBitmap::Tile(TCanvas& canvas, const TRect& dstRect, const TRect& srcRect) const {
  Tile(canvas.GetHandle(), dstRect, srcRect);
}

void TluBitmap::Tile(TluBitmap& bitmap, const TRect& dstRect, const TRect& srcRect) const {
  TileClip(bitmap, dstRect, srcRect, {});
}

void TluBitmap::TileClip(HDC dc, const TRect& dstRect, const TRect& srcRect,
                         const TRect& dstClip) const {
  // The visible part bounds the loop, so a huge `dstRect` costs no more than the tiles that can be
  // seen.
  DrawTiles(dc, VisibleRect(dc), dstRect, dstClip, *this, srcRect);
}

void TluBitmap::TileClip(TCanvas& canvas, const TRect& dstRect, const TRect& srcRect,
                         const TRect& dstClip) const {
  TileClip(canvas.GetHandle(), dstRect, srcRect, dstClip);
}

void TluBitmap::TileClip(TluBitmap& bitmap, const TRect& dstRect, const TRect& srcRect,
                         const TRect& dstClip) const {
  DrawTiles(bitmap, bitmap.GetRect(), dstRect, dstClip, *this, srcRect);
}

}  // namespace lumora
