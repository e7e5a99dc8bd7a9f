#pragma once

// Picture files to pixels and back, through the Windows Imaging Component. The routines work on
// any thread, whether or not it has initialised COM, and leave COM as they found it.

#include <cstdint>
#include <span>
#include <vector>

#include "host/graphics/argb_image.h"

namespace lumora::host {

enum class TImageFormat : std::uint8_t { Png, Jpeg, Gif, Tiff };

/// The first frame of a file. Raises EInvalidGraphic when it is damaged or of another format.
TArgbImage DecodeImage(std::span<const std::uint8_t> file, TImageFormat format);

/// An 8-bit RGB file of `image`, which is not empty, with or without an alpha channel.
std::vector<std::uint8_t> EncodePng(const TArgbImage& image, bool withAlpha);

}  // namespace lumora::host
