#include "host/graphics/system_list_layout.h"

#include <string>
#include <string_view>

#include "host/core/exceptions.h"

namespace lumora::host {
namespace {

using TByteSpan = std::span<const std::uint8_t>;

// The header: "IL", the version, the counts of images and of their room, the growth, the width and
// the height, the background colour in 4 bytes, the flags, and 4 overlays.
constexpr std::size_t HeaderLength = 28;
constexpr std::size_t FlagsAt = 18;
constexpr std::uint16_t HasMask = 1;
// A bitmap: a file header of 14 bytes, then an information header of 40.
constexpr std::size_t FileHeaderLength = 14;
constexpr std::uint32_t InfoHeaderLength = 40;

void Require(bool condition, std::wstring_view fault) {
  if (!condition) throw EInvalidGraphic(L"Invalid image list: " + std::wstring(fault));
}

std::uint32_t Read16(TByteSpan bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes[at] | bytes[at + 1] << 8);
}

std::uint32_t Read32(TByteSpan bytes, std::size_t at) {
  return Read16(bytes, at) | Read16(bytes, at + 2) << 16;
}

/// The length of the bitmap file at the start of `bytes`, with its colour table and its rows.
std::uint64_t BitmapLength(TByteSpan bytes) {
  Require(bytes.size() >= FileHeaderLength + InfoHeaderLength, L"a bitmap's header is missing");
  Require(bytes[0] == 'B' && bytes[1] == 'M', L"a bitmap is not one");
  const TByteSpan info = bytes.subspan(FileHeaderLength);
  Require(Read32(info, 0) == InfoHeaderLength, L"a bitmap's header is of another kind");
  const auto width = static_cast<std::int32_t>(Read32(info, 4));
  const auto height = static_cast<std::int32_t>(Read32(info, 8));
  const std::uint32_t bits = Read16(info, 14);
  Require(width > 0 && height != 0 && height != INT32_MIN, L"a bitmap's size is out of range");
  Require(Read16(info, 12) == 1, L"a bitmap has more planes than one");
  Require(bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32,
          L"a bitmap has a depth that the system does not read");
  const std::uint64_t colors = bits <= 8 ? std::uint64_t{4} << bits : 0;
  const std::uint64_t stride =
      (std::uint64_t{static_cast<std::uint32_t>(width)} * bits + 31) / 32 * 4;
  const std::uint64_t rows = height < 0 ? std::uint64_t{0} - height : std::uint64_t(height);
  return FileHeaderLength + InfoHeaderLength + colors + stride * rows;
}

}  // namespace

void CheckSystemListLayout(TByteSpan data) {
  Require(data.size() >= HeaderLength && data[0] == 'I' && data[1] == 'L',
          L"the header is missing");
  const int bitmaps = Read16(data, FlagsAt) & HasMask ? 2 : 1;
  TByteSpan rest = data.subspan(HeaderLength);
  for (int bitmap = 0; bitmap < bitmaps; ++bitmap) {
    const std::uint64_t length = BitmapLength(rest);
    Require(length <= rest.size(), L"a bitmap's pixels are missing");
    rest = rest.subspan(static_cast<std::size_t>(length));
  }
}

}  // namespace lumora::host
