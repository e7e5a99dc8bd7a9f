#pragma once

// The layout of the stream in which the system's ImageList_Write stores an image list: a header,
// then its images and, if it has a mask, the mask, each a whole BMP file. Checking it needs no
// structure of the system's, so this builds natively too.

#include <cstdint>
#include <span>

#include "host/core/api.h"

namespace lumora::host {

/// Raises EInvalidGraphic unless `data` is such a stream, whole. The system's reader, given one
/// that ends early or has a bitmap that it refuses, fails after it has made the list, and keeps it.
LU_HOST_API void CheckSystemListLayout(std::span<const std::uint8_t> data);

}  // namespace lumora::host
