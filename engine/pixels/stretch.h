#pragma once

#include "engine/pixels/image_view.h"
#include "host/core/geometry.h"

namespace lumora::pixels {

/// Puts `count` pixels onto as many others: copied, keyed or blended.
using TRowPainter = void (*)(const TluColor* src, TluColor* dst, int count);

/// How a position between two source pixels picks one of them.
enum class TSampling { Truncate, NearestEven };

/// Paints `src` onto `dst`, which has the same size.
void Blit(TImageView dst, TImageView src, TRowPainter paint);

/// Paints `srcRect` stretched to `dstRect`, corner pixel onto corner pixel, as far as that lies in
/// `dstClip` and in `dst`. Paints nothing unless `srcRect` lies wholly in `src`. Any coordinates
/// will do: the work depends only on what is visible. Unless it stretches, `src` may be `dst`.
void Stretch(TImageView dst, const host::TRect& dstRect, const host::TRect& dstClip, TImageView src,
             const host::TRect& srcRect, TSampling sampling, TRowPainter paint);

}  // namespace lumora::pixels
