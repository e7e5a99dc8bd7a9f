#include "host/graphics/system_list_layout.h"

#include <algorithm>
#include <array>

#include "host/graphics/list_limits.h"

namespace lumora::host {
namespace {

using TByteSpan = std::span<const std::uint8_t>;

constexpr std::uint32_t ListSignature = 'I' | 'L' << 8;
constexpr std::uint32_t ListVersion = 0x0101;
constexpr std::uint32_t BitmapSignature = 'B' | 'M' << 8;
constexpr std::uint32_t FileHeaderLength = 14;
constexpr std::uint32_t InfoHeaderLength = 40;
constexpr std::uint32_t ColorLength = 4;
/// The system lays the images out four to a row.
constexpr std::uint32_t Columns = 4;

// The flags that the list was made with. Of no concern here are the palette, the two kinds of
// mirroring, and 0x1000, which lists from the IDE carry.
constexpr std::uint32_t MaskFlag = 0x0001;
constexpr std::uint32_t DepthFlags = 0x00FE;
constexpr std::uint32_t DeviceDepth = 0x00FE;
constexpr std::uint32_t DefaultDepth = 0x0000;
constexpr std::uint32_t FlagsOfNoConcern = 0x0800 | 0x1000 | 0x2000 | 0x8000;

/// The depths that a bitmap of the images may have: all of them for the screen's depth, and 4 bits
/// for the default one.
constexpr std::array<std::uint32_t, 5> ImageDepths = {4, 8, 16, 24, 32};
constexpr std::array<std::uint32_t, 1> MaskDepth = {1};
/// A mask's colour table: black, then white.
constexpr std::array<std::uint8_t, 8> MaskColors = {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0};

void Require(bool condition, std::wstring_view fault) { RequireListData(condition, fault); }

/// Takes little-endian numbers and runs of bytes off the front of the stream.
class TCursor {
 public:
  explicit TCursor(TByteSpan bytes) : FRest(bytes) {}

  bool AtEnd() const { return FRest.empty(); }

  TByteSpan Take(std::uint64_t count) {
    Require(count <= FRest.size(), L"the stream is cut short");
    const TByteSpan taken = FRest.first(static_cast<std::size_t>(count));
    FRest = FRest.subspan(taken.size());
    return taken;
  }
  std::uint32_t Word() { return Number(2); }
  std::uint32_t Long() { return Number(4); }
  std::int32_t SignedWord() { return static_cast<std::int16_t>(Word()); }
  std::int32_t SignedLong() { return static_cast<std::int32_t>(Long()); }

 private:
  std::uint32_t Number(std::size_t length) {
    const TByteSpan bytes = Take(length);
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) value |= std::uint32_t{bytes[i]} << 8 * i;
    return value;
  }

  TByteSpan FRest;
};

struct TListHeader {
  std::uint32_t Count = 0;
  std::uint32_t Room = 0;
  std::uint32_t Width = 0;
  std::uint32_t Height = 0;
  std::uint32_t Flags = 0;

  std::uint32_t Rows() const { return (Room + Columns - 1) / Columns; }
  std::uint32_t Depth() const { return Flags & DepthFlags; }
};

bool IsKnownDepth(std::uint32_t depth) {
  return depth == DeviceDepth || depth == DefaultDepth || std::ranges::count(ImageDepths, depth);
}

TListHeader ReadListHeader(TCursor& in) {
  Require(in.Word() == ListSignature && in.Word() == ListVersion,
          L"the stream is not of the system's version");
  TListHeader header;
  header.Count = in.Word();
  header.Room = in.Word();
  in.Word();  // How many places a list grows by: any number is the system's.
  header.Width = in.Word();
  header.Height = in.Word();
  in.Long();  // The background colour: any number is one.
  header.Flags = in.Word();
  std::array<std::int32_t, 4> overlays{};
  for (std::int32_t& overlay : overlays) overlay = in.SignedWord();

  Require(header.Count <= header.Room && header.Room > 0, L"there are more images than places");
  // The system makes room for the grid, not only for the images.
  CheckListSize(std::uint64_t{header.Rows()} * Columns, header.Width, header.Height);
  const bool flags = (header.Flags & ~(MaskFlag | DepthFlags | FlagsOfNoConcern)) == 0;
  Require(flags && IsKnownDepth(header.Depth()), L"the flags are unknown");
  Require(std::ranges::all_of(overlays,
                              [&](std::int32_t overlay) {
                                return overlay >= -1 && overlay < std::int64_t{header.Room};
                              }),
          L"an overlay is not an image of the list");
  return header;
}

/// The headers of a bitmap file, as far as they concern the list.
struct TBitmapHeader {
  std::uint32_t Signature = 0;
  std::uint32_t FileLength = 0;
  std::uint32_t Reserved = 0;
  std::uint32_t Offset = 0;
  std::uint32_t InfoLength = 0;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  std::uint32_t Planes = 0;
  std::uint32_t Bits = 0;
  std::uint32_t Compression = 0;
  std::uint32_t PixelsLength = 0;
  std::uint32_t HorizontalResolution = 0;
  std::uint32_t VerticalResolution = 0;
  std::uint32_t ColorsUsed = 0;
  std::uint32_t ColorsImportant = 0;

  std::uint32_t Colors() const { return Bits <= 8 ? 1U << Bits : 0; }
  /// Each row in whole 32-bit words.
  std::uint64_t PixelsLengthFromSize() const {
    return (std::uint64_t{static_cast<std::uint32_t>(Width)} * Bits + 31) / 32 * 4 *
           static_cast<std::uint32_t>(Height);
  }
};

TBitmapHeader ReadBitmapHeader(TCursor& in) {
  TBitmapHeader header;
  header.Signature = in.Word();
  header.FileLength = in.Long();
  header.Reserved = in.Long();
  header.Offset = in.Long();
  header.InfoLength = in.Long();
  header.Width = in.SignedLong();
  header.Height = in.SignedLong();
  header.Planes = in.Word();
  header.Bits = in.Word();
  header.Compression = in.Long();
  header.PixelsLength = in.Long();
  header.HorizontalResolution = in.Long();
  header.VerticalResolution = in.Long();
  header.ColorsUsed = in.Long();
  header.ColorsImportant = in.Long();
  return header;
}

/// Raises unless the bitmap holds the grid of the list's images, from the bottom up as the system
/// writes it, at one of `depths`, with the numbers that follow from those.
void CheckBitmapHeader(const TBitmapHeader& bitmap, const TListHeader& list,
                       std::span<const std::uint32_t> depths) {
  Require(bitmap.Signature == BitmapSignature, L"a bitmap is missing");
  Require(bitmap.InfoLength == InfoHeaderLength && bitmap.Planes == 1 &&
              std::ranges::count(depths, bitmap.Bits) == 1,
          L"a bitmap is of another kind");
  Require(bitmap.Compression == 0, L"a bitmap is compressed");
  Require(bitmap.Width == std::int64_t{list.Width} * Columns &&
              bitmap.Height == std::int64_t{list.Height} * list.Rows(),
          L"a bitmap does not hold the grid of images");
  const std::uint32_t colors = bitmap.Colors();
  const std::uint64_t length = bitmap.PixelsLengthFromSize();
  const std::uint32_t start = FileHeaderLength + InfoHeaderLength + colors * ColorLength;
  Require(bitmap.Reserved == 0 && bitmap.HorizontalResolution == 0 &&
              bitmap.VerticalResolution == 0 && bitmap.Offset == start &&
              (bitmap.FileLength == start || bitmap.FileLength == start + length) &&
              (bitmap.PixelsLength == 0 || bitmap.PixelsLength == length) &&
              (bitmap.ColorsUsed == 0 || bitmap.ColorsUsed == colors) &&
              (bitmap.ColorsImportant == 0 || bitmap.ColorsImportant == colors),
          L"a bitmap's header is damaged");
}

/// Takes a bitmap file of the list's images at one of `depths`, and gives its depth. A mask's
/// colour table must be black and white; any other may hold any colours.
std::uint32_t TakeBitmap(TCursor& in, const TListHeader& list,
                         std::span<const std::uint32_t> depths, bool mask) {
  const TBitmapHeader bitmap = ReadBitmapHeader(in);
  CheckBitmapHeader(bitmap, list, depths);
  const TByteSpan table = in.Take(std::uint64_t{bitmap.Colors()} * ColorLength);
  Require(!mask || std::ranges::equal(table, MaskColors), L"the mask is not black and white");
  in.Take(bitmap.PixelsLengthFromSize());
  return bitmap.Bits;
}

/// The depths that the flags allow for the images' bitmap.
std::span<const std::uint32_t> DepthsFor(std::uint32_t depth) {
  if (depth == DeviceDepth) return ImageDepths;
  const auto found = std::ranges::find(ImageDepths, depth == DefaultDepth ? 4 : depth);
  return {found, found + 1};
}

}  // namespace

TSystemListLayout InspectSystemListStream(TByteSpan stream) {
  TCursor in(stream);
  const TListHeader header = ReadListHeader(in);
  const bool masked = (header.Flags & MaskFlag) != 0;
  const std::uint32_t bits = TakeBitmap(in, header, DepthsFor(header.Depth()), false);
  if (masked) TakeBitmap(in, header, MaskDepth, true);
  Require(in.AtEnd(), L"bytes follow the images");
  return {static_cast<int>(header.Count), static_cast<int>(header.Width),
          static_cast<int>(header.Height), static_cast<int>(bits), masked};
}

}  // namespace lumora::host
