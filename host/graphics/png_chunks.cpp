/*
 * Walks a PNG chunk by chunk, without decompressing it, to learn how it stores colour and
 * transparency and where it ends. InspectPng takes the header first, then gathers the palette, the
 * transparency chunk and the amount of compressed data until the end chunk, and only then works
 * out the format, because that depends on all of them. Every fault found on the way goes through
 * Require, which raises EInvalidGraphic. The spans passed around are views into the caller's
 * bytes, so nothing is copied. AddPngColorKey goes the other way and writes a transparency chunk
 * into a finished file.
 */
#include "host/graphics/png_chunks.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "host/core/exceptions.h"
#include "host/graphics/argb_image.h"

namespace lumora::host {
namespace {

using TByteSpan = std::span<const std::uint8_t>;

constexpr std::array<std::uint8_t, 8> Signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::size_t ChunkFrame = 12;  // Length, type and checksum.
constexpr std::size_t HeaderLength = 13;
constexpr std::int64_t BestDeflateRatio = 1032;

void Require(bool condition, std::wstring_view fault) {
  if (!condition) throw EInvalidGraphic(L"Invalid PNG image: " + std::wstring(fault));
}

// Holds, for each value of a byte, what eight steps of the bitwise CRC make of it, so that Crc can
// take a whole byte at a time. The polynomial is in its reflected form, which is why the bits
// leave at the low end.
constexpr auto CrcTable = [] {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
    std::uint32_t crc = byte;
    for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320 : 0);
    table[byte] = crc;
  }
  return table;
}();

std::uint32_t Crc(TByteSpan bytes) {
  std::uint32_t crc = 0xFFFFFFFF;
  // The shift binds tighter than the exclusive or, so this is the table entry combined with crc >>
  // 8.
  for (const std::uint8_t byte : bytes) crc = CrcTable[(crc ^ byte) & 0xFF] ^ crc >> 8;
  return ~crc;
}

// Takes up to four bytes; more would push the first ones out at the top. The three bytes of a
// palette entry come out as 0x00RRGGBB.
std::uint32_t BigEndian(TByteSpan bytes) {
  std::uint32_t value = 0;
  for (const std::uint8_t byte : bytes) value = value << 8 | byte;
  return value;
}

// Both members point into the file's bytes and are valid only as long as those are.
struct TChunk {
  std::string_view Type;
  TByteSpan Data;
};

/// Takes the next chunk off the front of `rest`.
TChunk TakeChunk(TByteSpan& rest) {
  // Has to come first: without it the subtraction two lines below could wrap round and let any
  // length pass.
  Require(rest.size() >= ChunkFrame, L"the file is cut off");
  const std::size_t length = BigEndian(rest.first(4));
  Require(length <= rest.size() - ChunkFrame, L"the file is cut off");
  // The checksum covers the type and the data but not the length. With a length of 13, the body is
  // the 17 bytes from offset 4, the checksum is at 21 and the next chunk starts at 25.
  const TByteSpan body = rest.subspan(4, 4 + length);
  Require(Crc(body) == BigEndian(rest.subspan(8 + length, 4)), L"a checksum is wrong");
  rest = rest.subspan(ChunkFrame + length);
  return {{reinterpret_cast<const char*>(body.data()), 4}, body.subspan(4)};
}

struct THeader {
  TPngColorType ColorType = pctRGB;
  int Depth = 0;
  /// The size of the uncompressed samples.
  std::int64_t Bytes = 0;
};

/// The colour type's name, or nothing for one that does not exist.
std::wstring_view ColorTypeName(TPngColorType type) {
  switch (type) {
    case pctGrayscale: return L"greyscale";
    case pctRGB: return L"RGB";
    case pctPalette: return L"palette";
    case pctGrayscaleAlpha: return L"greyscale with alpha";
    case pctRGBAlpha: return L"RGB with alpha";
  }
  return {};
}

/// The samples in a pixel; 0 for a bit depth that the colour type does not allow.
int SampleCount(TPngColorType type, int depth) {
  // Depths below 8 pack several pixels into a byte, which PNG allows only for the types with one
  // sample a pixel.
  const bool packed = depth == 1 || depth == 2 || depth == 4;
  const bool whole = depth == 8 || depth == 16;
  switch (type) {
    case pctGrayscale: return packed || whole ? 1 : 0;
    case pctPalette: return packed || depth == 8 ? 1 : 0;
    case pctGrayscaleAlpha: return whole ? 2 : 0;
    case pctRGB: return whole ? 3 : 0;
    case pctRGBAlpha: return whole ? 4 : 0;
  }
  return 0;
}

THeader ReadHeader(const TChunk& chunk) {
  Require(chunk.Type == "IHDR" && chunk.Data.size() == HeaderLength, L"the header is missing");
  // Widened to 64 bits before multiplying, so two 32-bit sides cannot overflow.
  const std::uint64_t pixels =
      std::uint64_t{BigEndian(chunk.Data.first(4))} * BigEndian(chunk.Data.subspan(4, 4));
  Require(pixels > 0 && pixels <= MaxImagePixels, L"the size is out of range");
  const int depth = chunk.Data[8];
  const auto type = static_cast<TPngColorType>(chunk.Data[9]);
  const std::wstring typeNumber = L"colour type " + std::to_wstring(chunk.Data[9]);
  const std::wstring_view typeName = ColorTypeName(type);
  Require(!typeName.empty(), L"the " + typeNumber + L" is unknown");
  const int samples = SampleCount(type, depth);
  Require(samples > 0, typeNumber + L" (" + std::wstring(typeName) +
                           L") does not allow a bit depth of " + std::to_wstring(depth));
  // Compression and filtering have only method 0; interlacing may be 0 or 1.
  Require(chunk.Data[10] == 0 && chunk.Data[11] == 0 && chunk.Data[12] <= 1,
          L"the encoding is unknown");
  // A lower bound, since it leaves out the filter byte and the padding of each row: 3 x 3 pixels
  // of 1 bit give 9 / 8 = 1, though the rows take up more.
  return {type, depth, static_cast<std::int64_t>(pixels) * samples * depth / 8};
}

/// The sample at `index` of a transparency chunk, brought to 8 bits.
std::uint32_t KeySample(TByteSpan transparency, std::size_t index, int depth) {
  // A transparency chunk stores each sample in two bytes whatever the depth. At depth 4 a sample
  // of 5 becomes 5 * 255 / 15 = 85; at depth 16 the high byte is kept.
  const std::uint32_t sample = BigEndian(transparency.subspan(index * 2, 2));
  const std::uint32_t max = (1U << depth) - 1;
  return depth == 16 ? sample >> 8 : (sample & max) * 255 / max;
}

TPngFormat PaletteFormat(TByteSpan palette, TByteSpan alphas) {
  Require(!palette.empty() && palette.size() % 3 == 0, L"the palette is missing");
  // Decoders ignore a transparency chunk of the wrong length.
  if (alphas.size() > palette.size() / 3) return {pctPalette};
  // There may be fewer alphas than palette entries; the entries left over are opaque.
  const auto translucent = std::ranges::count_if(alphas, [](int alpha) { return alpha != 255; });
  if (translucent == 0) return {pctPalette};
  const auto clear = std::ranges::find(alphas, 0);
  // One colour key can stand for the palette only if its single translucent entry has alpha 0.
  // Alphas of 255, 0 give the key from palette bytes 3 to 5, while 255, 128 give ptmPartial.
  if (translucent > 1 || clear == alphas.end()) return {pctPalette, ptmPartial};
  return {pctPalette, ptmBit, BigEndian(palette.subspan((clear - alphas.begin()) * 3, 3))};
}

TPngFormat FormatOf(const THeader& header, TByteSpan palette, TByteSpan transparency) {
  // Called only once the chunk is known to have the right length, so the index stays inside it.
  const auto key = [&](std::size_t index) { return KeySample(transparency, index, header.Depth); };
  switch (header.ColorType) {
    case pctGrayscale:
      if (transparency.size() != 2) return {pctGrayscale};
      return {pctGrayscale, ptmBit, key(0) * 0x010101};
    case pctRGB:
      if (transparency.size() != 6) return {pctRGB};
      return {pctRGB, ptmBit, key(0) << 16 | key(1) << 8 | key(2)};
    case pctPalette: return PaletteFormat(palette, transparency);
    default: return {header.ColorType, ptmPartial};
  }
}

}  // namespace

bool HasPngSignature(TByteSpan file) {
  return file.size() >= Signature.size() &&
         std::ranges::equal(file.first(Signature.size()), Signature);
}

TPngLayout InspectPng(TByteSpan file) {
  Require(HasPngSignature(file), L"the signature is missing");
  TByteSpan rest = file.subspan(Signature.size());
  const THeader header = ReadHeader(TakeChunk(rest));

  TByteSpan palette;
  TByteSpan transparency;
  std::int64_t compressed = 0;
  // A file without an end chunk does not loop for ever: TakeChunk raises when the bytes run out.
  for (TChunk chunk = TakeChunk(rest); chunk.Type != "IEND"; chunk = TakeChunk(rest)) {
    if (chunk.Type == "IDAT") {
      compressed += std::ssize(chunk.Data);
    } else if (chunk.Type == "PLTE") {
      Require(compressed == 0 && palette.empty(), L"the palette is out of place");
      palette = chunk.Data;
    } else if (chunk.Type == "tRNS") {
      // A transparency chunk that comes late or twice is passed over, not refused.
      if (compressed == 0 && transparency.empty()) transparency = chunk.Data;
    } else {
      // A lower-case first letter marks a chunk that a reader may skip. This also refuses a second
      // IHDR.
      const bool optional = (chunk.Type[0] & 0x20) != 0;
      Require(optional, L"an essential chunk is unknown");
    }
  }
  // Keeps a file of a few bytes from claiming hundreds of megabytes.
  Require(compressed > 0 && compressed * BestDeflateRatio >= header.Bytes, L"pixels are missing");
  // What is left in rest follows the end chunk, so the length excludes it.
  return {FormatOf(header, palette, transparency), file.size() - rest.size()};
}

void AddPngColorKey(std::vector<std::uint8_t>& file, std::uint32_t key) {
  const auto byte = [](std::uint32_t value, int shift) {
    return static_cast<std::uint8_t>(value >> shift);
  };
  // The length counts only the data: three samples of two bytes.
  std::vector<std::uint8_t> chunk{0, 0, 0, 6, 't', 'R', 'N', 'S'};
  for (const int shift : {16, 8, 0}) {
    // The high byte of each sample is zero, as the image has 8 bits a channel.
    chunk.push_back(0);
    chunk.push_back(byte(key, shift));
  }
  // Skips the four length bytes, which the checksum does not cover.
  const std::uint32_t crc = Crc(TByteSpan(chunk).subspan(4));
  for (const int shift : {24, 16, 8, 0}) chunk.push_back(byte(crc, shift));
  // At 8 + 12 + 13 = 33, right after the header, and so ahead of the pixel data as the format
  // demands.
  file.insert(file.begin() + Signature.size() + ChunkFrame + HeaderLength, chunk.begin(),
              chunk.end());
}

}  // namespace lumora::host
