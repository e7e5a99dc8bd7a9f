#pragma once

#include "engine/pixels/image_view.h"

namespace lumora::pixels {

/// Stack-blurs red, green and blue in place and makes every pixel opaque. A radius below 1
/// changes nothing.
void Blur(TImageView image, int radius);

}  // namespace lumora::pixels
