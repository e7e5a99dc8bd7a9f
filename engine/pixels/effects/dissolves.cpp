#include "engine/pixels/effects/dissolves.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "engine/pixels/rounding.h"
#include "host/core/random_step.h"

namespace lumora {
namespace {

using pixels::Round;

/// Eight neighbouring cells, the first in the lowest byte.
using TOctet = std::uint64_t;
constexpr TOctet EachCell = 0x0101010101010101;

/// For each set of eight bits, the cells that are 255 where a bit is set.
constexpr auto OctetOfBits = [] {
  std::array<TOctet, 256> octets{};
  for (unsigned bits = 0; bits < octets.size(); ++bits) {
    for (unsigned cell = 0; cell < 8; ++cell) {
      if ((bits >> cell & 1) != 0) octets[bits] |= TOctet{255} << 8 * cell;
    }
  }
  return octets;
}();

/// The cells drawn so far. One bit stands for each, so that the draws stay within the cache.
class TLottery {
 public:
  explicit TLottery(int size) : FSize(size), FSeed(size), FBits(size / 32 + 1) {}

  /// Whether drawing on leads to the first `count` cells of a matrix of that size.
  bool LeadsTo(int size, int count) const { return size == FSize && count >= FCount; }

  /// Draws until `count` different cells have come up.
  void DrawUpTo(int count) {
    std::uint32_t seed = FSeed;
    const int size = FSize;
    for (int missing = count - FCount; missing > 0;) {
      const unsigned cell = host::NextRandom(seed, size);
      std::uint32_t& word = FBits[cell / 32];
      // Counted without a branch, which would be mispredicted on every other draw.
      missing -= static_cast<int>(~word >> cell % 32 & 1);
      word |= 1U << cell % 32;
    }
    FSeed = seed;
    FCount = count;
  }

  /// Gives `value` to the cells drawn, and 0 to the others.
  void Paint(std::uint8_t* cells, std::uint8_t value) const {
    const auto* bits = reinterpret_cast<const std::uint8_t*>(FBits.data());
    const std::size_t whole = FSize / 8;
    const auto paint = [=](std::size_t index, std::size_t length) {
      const TOctet octet = OctetOfBits[bits[index]] & value * EachCell;
      std::memcpy(cells + index * 8, &octet, length);
    };
    for (std::size_t index = 0; index < whole; ++index) paint(index, 8);
    paint(whole, FSize % 8);
  }

 private:
  int FSize;
  int FCount = 0;
  std::uint32_t FSeed;
  std::vector<std::uint32_t> FBits;
};

/// Gives `value` to the first `count` cells that come up.
void Dissolve(TluMatrixFade matrix, int size, int count, std::uint8_t value) {
  if (count <= 0) return;
  if (count >= size) {  // Waiting for the last few to come up would take longer than all the rest.
    std::memset(matrix.Cells, value, size);
    return;
  }
  std::any ownMemo;
  std::any& memo = matrix.Memo != nullptr ? *matrix.Memo : ownMemo;
  auto* lottery = std::any_cast<TLottery>(&memo);
  if (lottery == nullptr || !lottery->LeadsTo(size, count)) lottery = &memo.emplace<TLottery>(size);
  lottery->DrawUpTo(count);
  lottery->Paint(matrix.Cells, value);
}

int ShareOf(int size, int percent) { return Round(static_cast<long double>(percent) * size / 100); }

std::uint8_t OpacityAt(long double percent) {
  return static_cast<std::uint8_t>(std::clamp(Round(percent / 100 * 255), 0, 255));
}

/// The opacity of each column of "Pixel line". It falls by 100 percent across the matrix, so it
/// runs out just at the moving edge, and the last frame is opaque throughout.
std::vector<std::uint8_t> ColumnRamp(int width, int percent) {
  std::vector<std::uint8_t> ramp(width);
  const int edge = std::min(Round(percent / 100.0L * (2.0L * width - 1)), width - 1);
  for (int x = 0; x <= edge; ++x) ramp[x] = OpacityAt(2 * percent - 100.0L * x / width);
  return ramp;
}

/// Replaces each 255 in a row of 0s and 255s with its column's opacity.
void ApplyRamp(std::uint8_t* row, const std::uint8_t* ramp, int width) {
  int x = 0;
  for (; x + 8 <= width; x += 8) {
    TOctet cells = 0;
    TOctet opacities = 0;
    std::memcpy(&cells, row + x, 8);
    std::memcpy(&opacities, ramp + x, 8);
    cells &= opacities;
    std::memcpy(row + x, &cells, 8);
  }
  for (; x < width; ++x) row[x] &= ramp[x];
}

}  // namespace

void FadeMatrixPixel(TluMatrixFade matrix, int width, int height, std::uint8_t percent) {
  const int size = width * height;
  // Not ShareOf: dividing first rounds some halves the other way.
  Dissolve(matrix, size, Round(percent / 100.0L * size), 255);
}

void FadeMatrixPixelFade(TluMatrixFade matrix, int width, int height, std::uint8_t percent) {
  const int size = width * height;
  Dissolve(matrix, size, ShareOf(size, percent), OpacityAt(percent));
}

void FadeMatrixPixelLine(TluMatrixFade matrix, int width, int height, std::uint8_t percent) {
  const int size = width * height;
  Dissolve(matrix, size, ShareOf(size, percent), 255);
  const std::vector<std::uint8_t> ramp = ColumnRamp(width, percent);
  for (int start = 0; start < size; start += width) ApplyRamp(&matrix[start], ramp.data(), width);
}

}  // namespace lumora
