#pragma once

// The structure of a PNG file, as far as it can be read without decompressing it.

#include <cstdint>
#include <span>
#include <vector>

#include "host/core/api.h"

namespace lumora::host {

/// The colour types, by their numbers in a PNG's header.
enum TPngColorType : std::uint8_t {
  pctGrayscale = 0,
  pctRGB = 2,
  pctPalette = 3,
  pctGrayscaleAlpha = 4,
  pctRGBAlpha = 6,
};

enum TPngTransparencyMode : std::uint8_t {
  ptmNone,
  ptmBit,      ///< One colour, or one palette entry, is wholly transparent and the rest opaque.
  ptmPartial,  ///< An alpha channel, or a palette with any other use of alpha.
};

/// How a PNG stores its colours and its transparency.
struct TPngFormat {
  TPngColorType ColorType = pctRGB;
  TPngTransparencyMode Transparency = ptmNone;
  /// The transparent colour of ptmBit, as 0x00RRGGBB.
  std::uint32_t Key = 0;

  bool HasAlphaChannel() const {
    return ColorType == pctGrayscaleAlpha || ColorType == pctRGBAlpha;
  }
};

/// The format of a PNG file, and where the file ends.
struct TPngLayout {
  TPngFormat Format;
  /// The length of the file, up to the end of its last chunk.
  std::size_t Length = 0;
};

LU_HOST_API bool HasPngSignature(std::span<const std::uint8_t> file);

/// Checks the signature, the header, and the order, length and checksum of every chunk, all of
/// which the system's decoders are lenient about. Raises EInvalidGraphic.
TPngLayout InspectPng(std::span<const std::uint8_t> file);

/// Gives an 8-bit RGB file, which has none yet, the transparent colour `key` (0x00RRGGBB).
void AddPngColorKey(std::vector<std::uint8_t>& file, std::uint32_t key);

}  // namespace lumora::host
