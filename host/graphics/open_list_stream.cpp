/*
 * Decodes an image list from a plain or a zlib-compressed stream into 32-bit pixels. The reader
 * checks the signature and the header first, then the sizes, and only then works out how many
 * bytes the pixels must take. Both kinds of stream have to match that length exactly before their
 * words are put together.
 */
#include "host/graphics/open_list_stream.h"

#include <zlib.h>

#include <utility>

#include "host/core/exceptions.h"
#include "host/graphics/list_limits.h"

namespace lumora::host {
namespace {

using TByteSpan = std::span<const std::uint8_t>;

constexpr std::size_t HeaderLength = 14;       // The signature, count, width and height.
constexpr std::size_t PackedHeaderLength = 8;  // The compressed length, and 4 bytes unused here.
// Deflate cannot expand data further than about this ratio, so a claim beyond it is false.
constexpr std::uint64_t BestDeflateRatio = 1032;

void Require(bool condition, std::wstring_view fault) { RequireListData(condition, fault); }

// Needs at least four bytes, which the callers ensure. The bytes 10 00 01 00 give 0x00010010. The
// last one is widened before its shift, because a value from 0x80 up would not fit a signed int
// there.
std::uint32_t ReadLittleEndian(TByteSpan bytes) {
  return static_cast<std::uint32_t>(bytes[0] | bytes[1] << 8 | bytes[2] << 16) |
         static_cast<std::uint32_t>(bytes[3]) << 24;
}

std::vector<std::uint32_t> PixelsOf(TByteSpan bytes) {
  std::vector<std::uint32_t> pixels(bytes.size() / 4);
  for (std::size_t i = 0; i < pixels.size(); ++i)
    pixels[i] = ReadLittleEndian(bytes.subspan(4 * i));
  return pixels;
}

/// Inflates `packed` into exactly `length` bytes, which the limits of a list bound.
std::vector<std::uint8_t> Inflate(TByteSpan packed, std::uint64_t length) {
  // Refuses an impossible length before memory is set aside for it: 10 packed bytes can yield
  // 10,320 at most.
  Require(length <= packed.size() * BestDeflateRatio, L"pixels are missing");
  // Both fit zlib's counts, and the length a vector's, only after these checks.
  Assert(length <= MaxListPixels * 4 && std::in_range<uInt>(packed.size()));
  // Allocated before zlib starts, so that a failed allocation cannot leave zlib's state behind.
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(length));
  z_stream stream{};
  Require(inflateInit(&stream) == Z_OK, L"zlib cannot start");
  stream.next_in = const_cast<Bytef*>(packed.data());  // NOLINT: zlib's interface is not const.
  stream.avail_in = static_cast<uInt>(packed.size());
  stream.next_out = bytes.data();
  stream.avail_out = static_cast<uInt>(bytes.size());
  // The whole input and output are at hand, so a single call must reach the end of the stream.
  const int result = inflate(&stream, Z_FINISH);
  // Leftover input means bytes after the stream, and leftover output means too few pixels. Both
  // are noted before inflateEnd, which has to run before Require may throw.
  const bool whole = stream.avail_out == 0 && stream.avail_in == 0;
  inflateEnd(&stream);
  Require(result == Z_STREAM_END && whole, L"the compressed pixels are damaged");
  return bytes;
}

}  // namespace

bool IsOpenListStream(TByteSpan data) {
  return data.size() >= 2 && data[0] == 'L' && (data[1] == 'i' || data[1] == 'z');
}

TStreamedImages ReadOpenListStream(TByteSpan data) {
  Require(IsOpenListStream(data) && data.size() >= HeaderLength, L"the header is missing");
  const std::uint32_t count = ReadLittleEndian(data.subspan(2));
  const std::uint32_t width = ReadLittleEndian(data.subspan(6));
  const std::uint32_t height = ReadLittleEndian(data.subspan(10));
  CheckListSize(count, width, height);
  // Two images of 16 x 16 take 2 x 256 x 4 = 2048 bytes.
  const std::uint64_t length = std::uint64_t{count} * width * height * 4;
  TByteSpan rest = data.subspan(HeaderLength);
  TStreamedImages images{
      static_cast<int>(count), static_cast<int>(width), static_cast<int>(height), {}};
  if (data[1] == 'i') {
    Require(rest.size() == length, L"the pixels do not fill the images");
    images.Pixels = PixelsOf(rest);
    return images;
  }
  Require(rest.size() >= PackedHeaderLength, L"the length of the compressed pixels is missing");
  const std::uint32_t packed = ReadLittleEndian(rest);
  rest = rest.subspan(PackedHeaderLength);
  Require(rest.size() == packed, L"the compressed pixels have another length");
  images.Pixels = PixelsOf(Inflate(rest, length));
  return images;
}

}  // namespace lumora::host
