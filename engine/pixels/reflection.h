#pragma once

#include "engine/pixels/image_view.h"

namespace lumora::pixels {

/// Swaps the rows top to bottom.
void FlipVert(TImageView image);

/// Flips the image, and lets its alpha fall from 1 / `divisor` of itself at the top to 0 halfway.
void Reflect(TImageView image, int divisor);

}  // namespace lumora::pixels
