#include "engine/pixels/pcx.h"

#include <algorithm>
#include <span>

namespace lumora::pixels {
namespace {

using TBytes = std::vector<std::uint8_t>;
using TByteView = std::span<const std::uint8_t>;
using TPalette = std::array<TluColor, 1 << FTargetBPS>;

constexpr std::uint8_t FixedPaletteVersion = 3;
constexpr std::uint8_t RunLengthEncoding = 1;
constexpr std::uint8_t RunMark = 0xC0;
constexpr std::uint8_t MaxRun = 0x3F;
/// A marker byte, then red, green and blue of each colour.
constexpr std::size_t StoredPaletteSize = 1 + 256 * sizeof(TRGB);

constexpr TPalette SystemPalette16 = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                      0x008080, 0x808080, 0xC0C0C0, 0xFF0000, 0x00FF00, 0xFFFF00,
                                      0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

std::optional<TPCXHeader> ReadHeader(TByteSource& source) {
  TPCXHeader header{};
  // What is no PCX may well be shorter than a header.
  const auto size = std::clamp<std::uint64_t>(source.GetRemaining(), 1, sizeof header);
  source.Read(&header, static_cast<std::size_t>(size));
  if (header.FileID != 0x0A && header.FileID != 0xCD) return std::nullopt;
  if (size < sizeof header) source.RaiseCutOff();
  return header;
}

TDecodedImage CheckedSize(const TPCXHeader& header) {
  TDecodedImage image{header.XMax - header.XMin + 1, header.YMax - header.YMin + 1};
  if (image.Width <= 0 || image.Height <= 0 ||
      std::cmp_greater(std::int64_t{header.BytesPerLine} * image.Height, image.Pixels.max_size())) {
    throw EPcxError("The PCX image has an impossible size");
  }
  if (header.ColorPlanes != 1) throw EPcxError("The PCX image must have one colour plane");
  if (header.BytesPerLine * 8 < image.Width * FSourceBPS) {
    throw EPcxError("The rows of the PCX image are shorter than its width");
  }
  return image;
}

TPalette PcxCreateColorPalette(TByteView triplets) {
  TPalette palette{};
  for (TluColor& color : palette) {
    color = triplets[0] << 16 | triplets[1] << 8 | triplets[2];
    triplets = triplets.subspan(sizeof(TRGB));
  }
  return palette;
}

/// A stored palette is taken off the end of `data`, so that it can never pass for missing rows.
TPalette MakePalette(const TPCXHeader& header, TBytes& data, TByteSource& source) {
  if (header.Version == FixedPaletteVersion) return SystemPalette16;
  if (data.size() < StoredPaletteSize) source.RaiseCutOff();
  const TPalette palette = PcxCreateColorPalette(TByteView(data).last(StoredPaletteSize - 1));
  data.erase(data.end() - StoredPaletteSize, data.end());
  return palette;
}

/// Expands runs to `count` bytes, or to fewer if `data` run out.
TBytes PcxDecode(TByteView data, std::size_t count) {
  TBytes bytes;
  for (std::size_t i = 0; i < data.size() && bytes.size() < count; ++i) {
    if (data[i] < RunMark) {
      bytes.push_back(data[i]);
    } else if (i + 1 < data.size()) {
      const std::size_t run = data[i] & MaxRun;
      bytes.insert(bytes.end(), std::min(run, count - bytes.size()), data[++i]);
    }
  }
  return bytes;
}

void RowConvertIndexed8(TByteView indices, const TPalette& palette, std::vector<TluColor>& pixels) {
  for (const std::uint8_t index : indices) pixels.push_back(palette[index] | AlphaMask);
}

}  // namespace

std::optional<TDecodedImage> ReadPcx(TByteSource& source) {
  const std::optional<TPCXHeader> header = ReadHeader(source);
  if (!header) return std::nullopt;
  TDecodedImage image = CheckedSize(*header);

  TBytes data(source.Require(source.GetRemaining()));
  source.Read(data.data(), data.size());
  const TPalette palette = MakePalette(*header, data, source);

  const std::size_t stride = header->BytesPerLine;
  const std::size_t size = stride * image.Height;
  if (header->Encoding == RunLengthEncoding) data = PcxDecode(data, size);
  if (data.size() < size) source.RaiseCutOff();

  image.Pixels.reserve(static_cast<std::size_t>(image.Width) * image.Height);
  for (std::size_t row = 0; row < size; row += stride) {
    RowConvertIndexed8(TByteView(data).subspan(row, image.Width), palette, image.Pixels);
  }
  return image;
}

}  // namespace lumora::pixels
