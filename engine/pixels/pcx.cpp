/*
 * Decodes a PCX image of one 8-bit plane into opaque pixels. The header is read and checked first,
 * then the whole rest of the source is loaded, the palette is cut off its end, and what remains is
 * taken as rows, with runs expanded if the header says so. Only when enough row bytes are there
 * are the indices looked up in the palette. The steps hand everything on through arguments and
 * results, so their order in ReadPcx matters.
 */
#include "engine/pixels/pcx.h"

#include <algorithm>
#include <span>
#include <string>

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

// Names 16 colours; the other 240 entries are zero, so higher indices come out black.
constexpr TPalette SystemPalette16 = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                      0x008080, 0x808080, 0xC0C0C0, 0xFF0000, 0x00FF00, 0xFFFF00,
                                      0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

std::optional<TPCXHeader> ReadHeader(TByteSource& source) {
  TPCXHeader header{};
  // What is no PCX may well be shorter than a header.
  const auto size = std::clamp<std::uint64_t>(source.GetRemaining(), 1, sizeof header);
  source.Read(&header, static_cast<std::size_t>(size));
  // The mark is tested before the length: 20 bytes that start with neither mark give nothing,
  // while 20 bytes that start with 0x0A are a PCX cut short and raise.
  if (header.FileID != 0x0A && header.FileID != 0xCD) return std::nullopt;
  if (size < sizeof header) source.RaiseCutOff();
  return header;
}

TDecodedImage CheckedSize(const TPCXHeader& header) {
  // The maxima are inclusive, so XMin = 0 and XMax = 319 make a width of 320.
  TDecodedImage image{header.XMax - header.XMin + 1, header.YMax - header.YMin + 1};
  if (image.Width <= 0 || image.Height <= 0) {
    throw EPcxError("The PCX image has an impossible size");
  }
  if (header.ColorPlanes != 1) {
    throw EPcxError("PCX images in " + std::to_string(header.ColorPlanes) +
                    " colour planes are not supported, only in one");
  }
  if (header.BitsPerPixel != FSourceBPS) {
    const int bits = header.BitsPerPixel;
    throw EPcxError("PCX images of " + std::to_string(bits) + (bits == 1 ? " bit" : " bits") +
                    " per pixel are not supported, only of 8");
  }
  // Checked before anything is decoded, for a few bytes of runs can claim gigabytes.
  if (std::int64_t{image.Width} * image.Height > MaxBitmapPixels) {
    throw EPcxError("The PCX image is too large for a bitmap: " + std::to_string(image.Width) +
                    " x " + std::to_string(image.Height) + " pixels");
  }
  // PcxDecode and the row loop in ReadPcx rely on this: a stride of at least the width, which is
  // at least 1, is never a zero divisor, and each row holds all its pixels.
  if (header.BytesPerLine < image.Width) {
    throw EPcxError("The rows of the PCX image are shorter than its width");
  }
  return image;
}

TPalette PcxCreateColorPalette(TByteView triplets) {
  TPalette palette{};
  for (TluColor& color : palette) {
    // The alpha stays 0 here; RowConvertIndexed8 sets it.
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

/// Expands runs into `rows` rows of `stride` bytes and keeps the first `width` bytes of each; gives
/// fewer if `data` run out.
TBytes PcxDecode(TByteView data, std::size_t width, std::size_t stride, std::size_t rows) {
  const std::uint64_t count = std::uint64_t{stride} * rows;
  std::uint64_t stored = 0;
  TBytes kept;
  const auto put = [&](std::uint8_t value, std::uint64_t run) {
    // Capping the run keeps `stored` from passing `count`, so the subtraction cannot wrap. A run
    // may cross rows: with stride 4, width 3 and 2 bytes stored, a run of 5 first fills columns 2
    // and 3, keeping one byte, then columns 0 to 2 of the next row, keeping three.
    for (run = std::min(run, count - stored); run > 0;) {
      const std::uint64_t column = stored % stride;
      const std::uint64_t step = std::min(run, stride - column);
      if (column < width) {
        kept.insert(kept.end(), std::min<std::uint64_t>(step, width - column), value);
      }
      stored += step;
      run -= step;
    }
  };
  for (std::size_t i = 0; i < data.size() && stored < count; ++i) {
    // Bytes below 0xC0 stand for themselves; others hold a count in their low six bits, so 0xC5
    // 0x07 gives five sevens. A count of 0 adds nothing but still uses up its value byte, and a
    // count with no value after it is dropped.
    if (data[i] < RunMark) {
      put(data[i], 1);
    } else if (i + 1 < data.size()) {
      const std::size_t run = data[i] & MaxRun;
      put(data[++i], run);
    }
  }
  return kept;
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

  const auto width = static_cast<std::size_t>(image.Width);
  const auto rows = static_cast<std::size_t>(image.Height);
  std::size_t stride = header->BytesPerLine;
  if (header->Encoding == RunLengthEncoding) {
    data = PcxDecode(data, width, stride, rows);
    // Decoded rows are already stripped of their padding.
    stride = width;
  }
  // Must come before the loop, whose subspans are not checked. Rows stored without runs need their
  // padding too, even the last one.
  if (data.size() < std::uint64_t{stride} * rows) source.RaiseCutOff();

  image.Pixels.reserve(width * rows);
  for (std::size_t row = 0; row < rows; ++row) {
    RowConvertIndexed8(TByteView(data).subspan(row * stride, width), palette, image.Pixels);
  }
  return image;
}

}  // namespace lumora::pixels
