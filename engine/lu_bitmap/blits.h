#pragma once

// The routines that put a rectangle of a bitmap somewhere else, each in three modes: opaque, keyed
// and blended. The pointers are null until the unit is initialized.

#include "engine/api.h"
#include "engine/pixels/stretch.h"
#include "host/core/geometry.h"
#include "host/core/win32.h"

namespace lumora {

class TluBitmap;

/// Draws onto any device context, through the system.
using TluStretchToDCOpaque = void (*)(HDC dstDC, int dstX, int dstY, int dstW, int dstH,
                                      const TluBitmap& bitmap, int srcX, int srcY, int srcW,
                                      int srcH);
using TluStretchToDCTransparent = TluStretchToDCOpaque;
using TluStretchToDCAlphaBlend = TluStretchToDCOpaque;

/// Draws into the pixels of a bottom-up 32-bit section; source positions are rounded.
using TluStretchToDibOpaque = void (*)(void* bits, const TRect& dstRect, const TRect& dstClip,
                                       int bitsW, int bitsH, const TluBitmap& src,
                                       const TRect& srcRect);
using TluStretchToDibTransparent = TluStretchToDibOpaque;
using TluStretchToDibAlphaBlend = TluStretchToDibOpaque;

/// Draws onto a bitmap; source positions are truncated.
using TluStretchOpaque = void (*)(TluBitmap& dst, const TRect& dstRect, const TRect& dstClip,
                                  const TluBitmap& src, const TRect& srcRect);
using TluStretchTransparent = TluStretchOpaque;
using TluStretchAlphaBlend = TluStretchOpaque;

/// Draws unscaled and unclipped: the rectangle must lie in both bitmaps.
using TluBltOpaque = void (*)(TluBitmap& dst, const TRect& dstRect, const TluBitmap& src, int srcX,
                              int srcY);
using TluBltTransparent = TluBltOpaque;
using TluBltAlphaBlend = TluBltOpaque;

/// The pixels and measures of the section that is selected into `dc`, or null and zeros. The height
/// of a top-down section is negative.
using TluGetBitsFromDC = void* (*)(HDC dc, int& width, int& height, int& bitCount);

LU_API extern TluStretchToDCOpaque StretchToDCOpaqueFunc;
LU_API extern TluStretchToDCAlphaBlend StretchToDCAlphaBlendFunc;
LU_API extern TluStretchToDCTransparent StretchToDCTransparentFunc;
LU_API extern TluGetBitsFromDC GetBitsFromDCFunc;
LU_API extern TluStretchToDibOpaque StretchToDibOpaqueFunc;
LU_API extern TluStretchToDibAlphaBlend StretchToDibAlphaBlendFunc;
LU_API extern TluStretchToDibTransparent StretchToDibTransparentFunc;
LU_API extern TluBltOpaque BltOpaqueFunc;
LU_API extern TluBltAlphaBlend BltAlphaBlendFunc;
LU_API extern TluBltTransparent BltTransparentFunc;
LU_API extern TluStretchOpaque StretchOpaqueFunc;
LU_API extern TluStretchAlphaBlend StretchAlphaBlendFunc;
LU_API extern TluStretchTransparent StretchTransparentFunc;

/// Whether Tile may write straight into the section of a foreign device context.
LU_API extern bool EnableDibOperation;

/// These draw into a bottom-up 32-bit section, unscaled and unclipped.
LU_API void BltToDibOpaque(void* bits, int x, int y, int bitsW, int bitsH, const TluBitmap& src,
                           const TRect& srcRect);
LU_API void BltToDibTransparent(void* bits, int x, int y, int bitsW, int bitsH,
                                const TluBitmap& src, const TRect& srcRect);
LU_API void BltToDibAlphaBlend(void* bits, int x, int y, int bitsW, int bitsH, const TluBitmap& src,
                               const TRect& srcRect);

/// How the rows of `bitmap` go onto another one, by its flags.
LU_API pixels::TRowPainter GetRowPainter(const TluBitmap& bitmap);

/// Fills the pointers above.
LU_API void SetupFunctions();
/// The screen's bits per pixel.
LU_API int GetCurrentColorDepth();
LU_API bool IsTrueColor();

}  // namespace lumora
