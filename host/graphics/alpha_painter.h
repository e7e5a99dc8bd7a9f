#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "host/graphics/argb_image.h"
#include "host/graphics/bitmap.h"

namespace lumora::host {

/// Blends one image onto canvases, smoothly scaled, and keeps the bitmaps that this takes for the
/// last few sizes. On a 32-bit section the result is proper premultiplied alpha.
class LU_HOST_API TAlphaPainter {
 public:
  /// Gives the image, premultiplied. It is asked only for a size that is not at hand.
  using TSource = std::function<TArgbImage()>;

  TAlphaPainter() = default;
  TAlphaPainter(TAlphaPainter&&) = default;
  TAlphaPainter& operator=(TAlphaPainter&&) = default;

  /// Draws the image, whose own size is `imageSize`; nothing when it or `rect` is empty.
  void Draw(TCanvas& canvas, const TRect& rect, TSize imageSize, const TSource& source);
  /// Forgets the bitmaps; due whenever the image changes.
  void Reset() { FRenditions.clear(); }

 private:
  const TBitmap& RenditionAt(TSize size, const TSource& source);

  std::vector<std::unique_ptr<TBitmap>> FRenditions;  // The one used last is at the back.
};

}  // namespace lumora::host
