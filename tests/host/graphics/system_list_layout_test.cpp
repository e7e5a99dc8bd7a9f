/*
 * Builds image-list streams byte by byte and checks which of them CheckSystemListLayout accepts
 * and which it refuses with EInvalidGraphic. Bitmap makes one bitmap file, and List puts a 28-byte
 * list header before one or two of them. The second test starts from a whole masked list and harms
 * it through Changed or Cut, so its cases share the same offsets into that list.
 */
#include "host/graphics/system_list_layout.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "host/core/exceptions.h"

namespace lumora::host {
namespace {

using TBytes = std::vector<std::uint8_t>;

void Put16(TBytes& bytes, std::size_t at, std::uint32_t value) {
  bytes[at] = static_cast<std::uint8_t>(value);
  bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

void Put32(TBytes& bytes, std::size_t at, std::uint32_t value) {
  Put16(bytes, at, value);
  Put16(bytes, at + 2, value >> 16);
}

/// A bitmap file as ImageList_Write writes one: its headers, its colour table, and its rows.
TBytes Bitmap(int width, int height, int depth) {
  // The colour table has 4 bytes for each of its 2^depth colours, so a depth of 1 takes 8 bytes;
  // above 8 bits there is none.
  const std::size_t colors = depth <= 8 ? std::size_t{4} << depth : 0;
  // Rows are padded to a multiple of 4 bytes: 8 pixels of 1 bit take (8 + 31) / 32 * 4 = 4 bytes,
  // and 8 pixels of 32 bits take 32.
  const std::size_t stride = (static_cast<std::size_t>(width) * depth + 31) / 32 * 4;
  TBytes bytes(14 + 40 + colors + stride * static_cast<std::size_t>(height < 0 ? -height : height));
  bytes[0] = 'B';
  bytes[1] = 'M';
  Put32(bytes, 14, 40);
  Put32(bytes, 18, static_cast<std::uint32_t>(width));
  Put32(bytes, 22, static_cast<std::uint32_t>(height));
  Put16(bytes, 26, 1);
  Put16(bytes, 28, static_cast<std::uint32_t>(depth));
  return bytes;
}

/// A list of 2 x 2 images, four to a row, in 32 bits, with a mask if `masked`, as the system writes
/// it: with no background colour and no overlays, all of whose bits are set.
TBytes List(bool masked) {
  TBytes bytes(28, 0xFF);
  bytes[0] = 'I';
  bytes[1] = 'L';
  Put16(bytes, 2, 0x101);
  Put16(bytes, 4, 2);
  Put16(bytes, 6, 3);
  Put16(bytes, 8, 4);
  Put16(bytes, 10, 2);
  Put16(bytes, 12, 2);
  Put16(bytes, 18, masked ? 0x21 : 0x20);
  const TBytes image = Bitmap(8, 2, 32);
  bytes.insert(bytes.end(), image.begin(), image.end());
  if (masked) {
    const TBytes mask = Bitmap(8, 2, 1);
    bytes.insert(bytes.end(), mask.begin(), mask.end());
  }
  return bytes;
}

// Takes the bytes by value, so the caller's list stays whole for the next case. Four bytes are
// written even where a field has two: 1 | 3 << 16 sets one plane and, next to it, a depth of 3.
TBytes Changed(TBytes bytes, std::size_t at, std::uint32_t value) {
  Put32(bytes, at, value);
  return bytes;
}

TBytes Cut(TBytes bytes, std::size_t length) {
  bytes.resize(length);
  return bytes;
}

TEST(SystemListLayout, IsWholeWithOrWithoutAMask) {
  for (const bool masked : {false, true}) {
    EXPECT_NO_THROW(CheckSystemListLayout(List(masked))) << masked;
    // What follows is not the system's to read.
    TBytes longer = List(masked);
    longer.push_back(0);
    EXPECT_NO_THROW(CheckSystemListLayout(longer)) << masked;
  }
  TBytes bottomUp = List(false);
  // The height is signed; its sign gives the order of the rows and its magnitude their number,
  // here still 2.
  Put32(bottomUp, 28 + 22, static_cast<std::uint32_t>(-2));
  EXPECT_NO_THROW(CheckSystemListLayout(bottomUp));
}

TEST(SystemListLayout, RefusesWhatTheSystemWouldStopReadingMidway) {
  const TBytes list = List(true);
  const std::size_t image = 28;
  // 28 + 54 bytes of headers + 2 rows of 32 bytes = 146.
  const std::size_t mask = image + Bitmap(8, 2, 32).size();
  // The least height, -2^31, has no positive counterpart in 32 bits, and the widest mask overflows
  // a row length computed in 32 bits.
  const std::pair<std::string_view, TBytes> cases[] = {
      {"nothing", {}},
      {"another signature", Changed(list, 0, 0x4C49 + 1)},
      {"half a header", Cut(list, 14)},
      {"no bitmap", Cut(list, image)},
      {"half a bitmap header", Cut(list, image + 30)},
      {"a bitmap that is not one", Changed(list, image, 0x4D41)},
      {"a core bitmap header", Changed(list, image + 14, 12)},
      {"no width", Changed(list, image + 18, 0)},
      {"no height", Changed(list, image + 22, 0)},
      {"the least height", Changed(list, image + 22, 0x80000000)},
      {"a depth of 3", Changed(list, image + 26, 1 | 3 << 16)},
      {"two planes of 16", Changed(list, image + 26, 2 | 16 << 16)},
      {"a pixel missing", Cut(list, mask - 1)},
      {"no mask", Cut(list, mask)},
      {"a row of the mask missing", Cut(list, list.size() - 4)},
      {"a mask as wide as can be", Changed(list, mask + 18, 0x7FFFFFFF)},
  };
  for (const auto& [fault, data] : cases) {
    EXPECT_THROW(CheckSystemListLayout(data), EInvalidGraphic) << fault;
  }
}

}  // namespace
}  // namespace lumora::host
