/*
 * Draws an image with its alpha, scaled to a rectangle, and keeps the last few resampled bitmaps
 * so that repainting at a known size skips the resampling. Draw picks the size, RenditionAt finds
 * or makes the bitmap, and AlphaBlend stretches whatever difference is left.
 */
#include "host/graphics/alpha_painter.h"

#include <algorithm>

#include "host/graphics/bitmap_pixels.h"
#include "host/graphics/handles.h"

namespace lumora::host {
namespace {

constexpr std::size_t KeptRenditions = 3;
// An enlargement beyond this, most of which no screen shows, is left to the system.
constexpr std::int64_t MaxSmoothArea = std::int64_t{1} << 24;

}  // namespace

void TAlphaPainter::Draw(TCanvas& canvas, const TRect& rect, TSize imageSize,
                         const TSource& source) {
  if (rect.IsEmpty() || Area(imageSize) == 0) return;
  // The limit is 4096 by 4096 pixels, or the image's own area if larger, so a reduction is always
  // resampled.
  const bool smooth = Area(rect.Size()) <= std::max(MaxSmoothArea, Area(imageSize));
  const TSize size = smooth ? rect.Size() : imageSize;
  const TBitmap& rendition = RenditionAt(size, source);

  const TMemoryDC memory(CreateCompatibleDC(nullptr));
  CheckGdiHandle(memory.Get());
  const TSelectedObject selected(memory.Get(), rendition.GetHandle());
  AlphaBlend(canvas.GetHandle(), rect.Left, rect.Top, rect.Width(), rect.Height(), memory.Get(), 0,
             0, size.Width, size.Height, {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA});
}

const TBitmap& TAlphaPainter::RenditionAt(TSize size, const TSource& source) {
  const auto found = std::ranges::find_if(FRenditions, [&](const auto& bitmap) {
    return TSize{bitmap->GetWidth(), bitmap->GetHeight()} == size;
  });
  if (found != FRenditions.end()) {
    // The bitmap in use moves to the back, so the front is the one unused for longest and goes
    // first. The source is called only on a miss.
    std::rotate(found, found + 1, FRenditions.end());
  } else {
    FRenditions.push_back(BitmapOf(Resampled(source(), size)));
    if (FRenditions.size() > KeptRenditions) FRenditions.erase(FRenditions.begin());
  }
  return *FRenditions.back();
}

}  // namespace lumora::host
