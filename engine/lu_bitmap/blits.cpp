/*
 * Moves rectangles of a bitmap to a device context, to the memory of a bottom-up section or to
 * another bitmap. Three row painters, which copy, skip the key colour or blend, are combined with
 * shared blit and stretch routines, so the modes differ only in the painter. SetupFunctions stores
 * the resulting routines in the global pointers and has to run before a caller uses one of them.
 * Drawing to a device context goes through the system instead, or through a buffer where the
 * system's own keyed drawing will not do.
 */
#include "engine/lu_bitmap/blits.h"

#include <algorithm>

#include "engine/lu_bitmap/bitmap.h"
#include "engine/lu_bitmap/device_context.h"
#include "engine/lu_bitmap/kernels.h"
#include "engine/lu_utils/processor.h"
#include "engine/lu_winapi.h"
#include "engine/pixels/rects.h"
#include "engine/pixels/stretch.h"
#include "host/core/exceptions.h"

namespace lumora {

TluStretchToDCOpaque StretchToDCOpaqueFunc = nullptr;
TluStretchToDCAlphaBlend StretchToDCAlphaBlendFunc = nullptr;
TluStretchToDCTransparent StretchToDCTransparentFunc = nullptr;
TluGetBitsFromDC GetBitsFromDCFunc = nullptr;
TluStretchToDibOpaque StretchToDibOpaqueFunc = nullptr;
TluStretchToDibAlphaBlend StretchToDibAlphaBlendFunc = nullptr;
TluStretchToDibTransparent StretchToDibTransparentFunc = nullptr;
TluBltOpaque BltOpaqueFunc = nullptr;
TluBltAlphaBlend BltAlphaBlendFunc = nullptr;
TluBltTransparent BltTransparentFunc = nullptr;
TluStretchOpaque StretchOpaqueFunc = nullptr;
TluStretchAlphaBlend StretchAlphaBlendFunc = nullptr;
TluStretchTransparent StretchTransparentFunc = nullptr;

bool EnableDibOperation = true;

namespace {

using pixels::SaturatedBounds;
using pixels::TImageView;
using pixels::TRowPainter;
using pixels::TSampling;

// The three row functions have fixed addresses, as template arguments require, while the kernel
// pointer inside is read at each call. A kernel chosen later therefore takes effect without
// filling the pointers again.
void CopyRow(const TluColor* src, TluColor* dst, int count) { MoveLongwordFunc(src, dst, count); }

void KeyRow(const TluColor* src, TluColor* dst, int count) { LineTransparentFunc(src, dst, count); }

void BlendRow(const TluColor* src, TluColor* dst, int count) {
  LineAlphaBlendFunc(src, dst, count);
  // MMX code shares its registers with the x87 unit, so they must be released before
  // floating-point work follows.
  EMMS();
}

// Presents a section whose first row in memory is the lowest one as a view that starts at the top.
// With a width of 4 and a height of 3, row 0 starts at pixel 8, and the stride of -4 leads to
// pixels 4 and 0. Sizes of 0 or below give an empty view, and only then may `bits` be null.
TImageView BottomUpView(void* bits, int width, int height) {
  if (width <= 0 || height <= 0) return {};
  Assert(bits != nullptr);
  return {static_cast<TluColor*>(bits) + std::ptrdiff_t{height - 1} * width, width, height, -width};
}

// The painter is a template argument, so that each instance has the plain signature that the Blt
// pointers need. Nothing is clipped here: the caller must pass a rectangle that fits both bitmaps.
template <TRowPainter paint>
void Blt(TluBitmap& dst, const TRect& dstRect, const TluBitmap& src, int srcX, int srcY) {
  Assert(!src.Empty());
  Assert(!dst.Empty());
  const auto [width, height] = dstRect.Size();
  pixels::Blit(dst.GetView().Part(dstRect.Left, dstRect.Top, width, height),
               src.GetView().Part(srcX, srcY, width, height), paint);
}

// Here the painter is an ordinary argument, since the public functions below wrap the call. `x`
// and `y` count from the top left of the picture, because the view is already turned over.
void BltToDib(TImageView dst, int x, int y, const TluBitmap& src, const TRect& srcRect,
              TRowPainter paint) {
  if (src.Empty()) return;
  const auto [width, height] = srcRect.Size();
  pixels::Blit(dst.Part(x, y, width, height),
               src.GetView().Part(srcRect.Left, srcRect.Top, width, height), paint);
}

// Scales srcRect onto dstRect and draws the part inside dstClip. The source and the destination
// may be the same bitmap.
template <TRowPainter paint>
void Stretch(TluBitmap& dst, const TRect& dstRect, const TRect& dstClip, const TluBitmap& src,
             const TRect& srcRect) {
  TImageView source = src.GetView();
  TArrayOfluColor original;
  // Only a scaled draw that overlaps itself pays for a copy of the pixels; one of equal size goes
  // on without it.
  const bool scaled = pixels::WidthOf(dstRect) != pixels::WidthOf(srcRect) ||
                      pixels::HeightOf(dstRect) != pixels::HeightOf(srcRect);
  if (&dst == &src && scaled && dstRect.Intersects(srcRect)) {  // Or it would read what it wrote.
    const std::span<const TluColor> all = src.GetPixels();
    original.assign(all.begin(), all.end());
    // Only the address changes. The copy holds all the pixels in the same order, so the view's
    // size and stride still fit, and srcRect needs no shift.
    source.Bits = original.data();
  }
  pixels::Stretch(dst.GetView(), dstRect, dstClip, source, srcRect, TSampling::Truncate, paint);
}

// Both rectangles for the destination count from the top left of the picture, although the section
// is stored bottom row first.
template <TRowPainter paint>
void StretchToDib(void* bits, const TRect& dstRect, const TRect& dstClip, int bitsW, int bitsH,
                  const TluBitmap& src, const TRect& srcRect) {
  pixels::Stretch(BottomUpView(bits, bitsW, bitsH), dstRect, dstClip, src.GetView(), srcRect,
                  TSampling::NearestEven, paint);
}

void StretchToDCOpaque(HDC dstDC, int dstX, int dstY, int dstW, int dstH, const TluBitmap& bitmap,
                       int srcX, int srcY, int srcW, int srcH) {
  // In this mode the system drops surplus rows and columns when shrinking, instead of combining
  // their bits. The mode stays set on dstDC afterwards.
  SetStretchBltMode(dstDC, COLORONCOLOR);
  if (dstW == srcW && dstH == srcH)
    BitBlt(dstDC, dstX, dstY, dstW, dstH, bitmap.GetDC(), srcX, srcY, SRCCOPY);
  else
    StretchBlt(dstDC, dstX, dstY, dstW, dstH, bitmap.GetDC(), srcX, srcY, srcW, srcH, SRCCOPY);
}

/// Serves both keyed and blended drawing, since the bitmap's own flags choose between them.
void StretchToDCBuffered(HDC dstDC, int dstX, int dstY, int dstW, int dstH, const TluBitmap& bitmap,
                         int srcX, int srcY, int srcW, int srcH) {
  DrawThroughBuffer(dstDC, SaturatedBounds(dstX, dstY, dstW, dstH), bitmap,
                    SaturatedBounds(srcX, srcY, srcW, srcH));
}

/// The system compares the alpha too, and would draw such a pixel.
bool HasKeyWithAlpha(const TluBitmap& bitmap, const TRect& rect) {
  // Cropping keeps the scan inside the bitmap when the rectangle reaches beyond it.
  const TImageView area = pixels::Cropped(bitmap.GetView(), rect);
  const auto isKeyWithAlpha = [](TluColor color) {
    return IsKeyColor(color) && AlphaOf(color) != 0;
  };
  for (int y = 0; y < area.Height; ++y)
    if (std::ranges::any_of(area.Row(y), isKeyWithAlpha)) return true;
  return false;
}

void MsImg_StretchToDCTransparent(HDC dstDC, int dstX, int dstY, int dstW, int dstH,
                                  const TluBitmap& bitmap, int srcX, int srcY, int srcW, int srcH) {
  // The system makes work bitmaps of the whole destination, however little of it is visible.
  constexpr std::int64_t MaxSystemArea = std::int64_t{4096} * 4096;
  // The cheap tests come first, so the pixels are scanned only if the system's function exists and
  // the area is allowed. The product is taken in 64 bits, as 70000 * 70000 would overflow an int.
  // The limit is 16777216 pixels: 8192 by 2048 still goes to the system, while 8192 by 2049 goes
  // through the buffer.
  if (winapi::TransparentBltFunc && std::int64_t{dstW} * dstH <= MaxSystemArea &&
      !HasKeyWithAlpha(bitmap, SaturatedBounds(srcX, srcY, srcW, srcH))) {
    // The system takes the key as a host colour, which has no alpha; this is why key pixels with
    // an alpha were ruled out above.
    winapi::TransparentBltFunc(dstDC, dstX, dstY, dstW, dstH, bitmap.GetDC(), srcX, srcY, srcW,
                               srcH, ToRGB(luTransparent));
  } else {
    StretchToDCBuffered(dstDC, dstX, dstY, dstW, dstH, bitmap, srcX, srcY, srcW, srcH);
  }
}

}  // namespace

void BltToDibOpaque(void* bits, int x, int y, int bitsW, int bitsH, const TluBitmap& src,
                    const TRect& srcRect) {
  BltToDib(BottomUpView(bits, bitsW, bitsH), x, y, src, srcRect, CopyRow);
}

void BltToDibTransparent(void* bits, int x, int y, int bitsW, int bitsH, const TluBitmap& src,
                         const TRect& srcRect) {
  BltToDib(BottomUpView(bits, bitsW, bitsH), x, y, src, srcRect, KeyRow);
}

void BltToDibAlphaBlend(void* bits, int x, int y, int bitsW, int bitsH, const TluBitmap& src,
                        const TRect& srcRect) {
  BltToDib(BottomUpView(bits, bitsW, bitsH), x, y, src, srcRect, BlendRow);
}

TRowPainter GetRowPainter(const TluBitmap& bitmap) {
  // Blending wins when both flags are set, so the transparent flag matters only for a bitmap that
  // is not blended.
  if (bitmap.GetAlphaBlend()) return BlendRow;
  return bitmap.GetTransparent() ? KeyRow : CopyRow;
}

void SetupFunctions() {
  StretchToDCOpaqueFunc = StretchToDCOpaque;
  StretchToDCAlphaBlendFunc = StretchToDCBuffered;
  // The choice is made once, from the colour depth at the time of the call. If the screen's depth
  // changes, it stands until this function runs again.
  StretchToDCTransparentFunc =
      IsMsImg() && IsTrueColor() ? MsImg_StretchToDCTransparent : StretchToDCBuffered;
  GetBitsFromDCFunc = GetBitsFromDC;
  StretchToDibOpaqueFunc = StretchToDib<CopyRow>;
  StretchToDibAlphaBlendFunc = StretchToDib<BlendRow>;
  StretchToDibTransparentFunc = StretchToDib<KeyRow>;
  BltOpaqueFunc = Blt<CopyRow>;
  BltAlphaBlendFunc = Blt<BlendRow>;
  BltTransparentFunc = Blt<KeyRow>;
  StretchOpaqueFunc = Stretch<CopyRow>;
  StretchAlphaBlendFunc = Stretch<BlendRow>;
  StretchTransparentFunc = Stretch<KeyRow>;
}

int GetCurrentColorDepth() {
  const TWindowDC screen;
  // A planar screen spreads a pixel over several planes, so both numbers count: 1 bit on 4 planes
  // is a depth of 4, and 32 bits on 1 plane is 32.
  return GetDeviceCaps(screen.Get(), BITSPIXEL) * GetDeviceCaps(screen.Get(), PLANES);
}

// A depth of 24 is enough; 16 is not.
bool IsTrueColor() { return GetCurrentColorDepth() >= 24; }

}  // namespace lumora
