#pragma once

#include <array>
#include <optional>
#include <stdexcept>

#include "engine/pixels/byte_source.h"
#include "engine/pixels/decoded_image.h"

namespace lumora::pixels {

struct TRGB {
  std::uint8_t R, G, B;
};

/// The first 128 bytes of a PCX file.
struct TPCXHeader {
  std::uint8_t FileID, Version, Encoding, BitsPerPixel;
  std::uint16_t XMin, YMin, XMax, YMax, HRes, VRes;
  std::array<TRGB, 16> ColorMap;
  std::uint8_t Reserved, ColorPlanes;
  std::uint16_t BytesPerLine, PaletteType;
  std::array<std::uint8_t, 58> Fill;
};
static_assert(sizeof(TPCXHeader) == 128);

/// The bits of a palette index, as stored and as decoded.
inline constexpr int FSourceBPS = 8;
inline constexpr int FTargetBPS = 8;

/// A PCX header describes what cannot be, what is not one plane of 8-bit indices, or more pixels
/// than a bitmap can hold.
class EPcxError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Reads the rest of `source` as a PCX file, to opaque pixels; gives nothing when it is no PCX.
/// Raises EPcxError for a bad header before it reads any further, and the source's exception when
/// rows or palette are missing.
std::optional<TDecodedImage> ReadPcx(TByteSource& source);

}  // namespace lumora::pixels
