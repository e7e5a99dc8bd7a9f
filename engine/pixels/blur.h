#pragma once

// The stack blur. Each of red, green and blue becomes the mean of its neighbours along the row,
// weighed radius + 1 - distance and rounded down; then the same along the column. The pixels at the
// edges stand in for those beyond them. The cost does not grow with the radius.

#include "engine/pixels/image_view.h"

namespace lumora::pixels {

/// Stack-blurs red, green and blue in place and makes every pixel opaque. A radius below 1
/// changes nothing.
void Blur(TImageView image, int radius);

/// The same as copying `src` to `dst` and blurring that, in the time of the blur alone. The views
/// have one size, and are either the same or apart.
void Blur(TImageView src, TImageView dst, int radius);

/// The scalar variant, for a radius of at least 1 and views that are not empty.
void PlainBlur(TImageView src, TImageView dst, int radius);

}  // namespace lumora::pixels
