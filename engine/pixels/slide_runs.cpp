/*
 * Writes and measures runs of a slide matrix eight cells at a time. FillRun and CountRun begin
 * with single cells, load the first eight as a TCellGroup and let Advance predict each later
 * group, which is then stored or compared. Single cells also deal with what is left over.
 * CountHidden predicts nothing and tests alphas alone. Reach bounds both run functions, so that no
 * X wraps round.
 */
#include "engine/pixels/slide_runs.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace lumora::pixels {
namespace {

// Eight cells of 6 bytes fill three 16-byte registers exactly, with X on a word boundary.
static_assert(sizeof(TluPointSlide) == 6 && offsetof(TluPointSlide, X) == 2);

/// Eight cells as three registers. Each cell is three words: its alpha with a byte of padding, its
/// X and its Y.
class TCellGroup {
 public:
  static constexpr int Size = 8;

  explicit TCellGroup(const TluPointSlide* cells) {
    const auto* bytes = reinterpret_cast<const std::byte*>(cells);
    std::memcpy(&FFirst, bytes, sizeof(TWords));
    std::memcpy(&FSecond, bytes + sizeof(TWords), sizeof(TWords));
    std::memcpy(&FThird, bytes + 2 * sizeof(TWords), sizeof(TWords));
  }

  void Store(TluPointSlide* cells) const {
    auto* bytes = reinterpret_cast<std::byte*>(cells);
    std::memcpy(bytes, &FFirst, sizeof(TWords));
    std::memcpy(bytes + sizeof(TWords), &FSecond, sizeof(TWords));
    std::memcpy(bytes + 2 * sizeof(TWords), &FThird, sizeof(TWords));
  }

  /// Turns a group of a run into the next one.
  void Advance() {
    // Adding 8 to the X words alone turns X = 0..7 into 8..15. Each word adds by itself, so no
    // carry reaches the Y beside it.
    const TCellGroup step(0, Size, 0);
    FFirst += step.FFirst;
    FSecond += step.FSecond;
    FThird += step.FThird;
  }

  bool IsHidden() const { return Matches({0, 0, 0}, {0xFF, 0, 0}); }
  // The mask drops the padding byte, which may differ between equal cells.
  bool operator==(const TCellGroup& other) const { return Matches(other, {0xFF, 0xFFFF, 0xFFFF}); }

 private:
  using TWords [[gnu::vector_size(16)]] = std::uint16_t;
  using THalves [[gnu::vector_size(16)]] = std::uint64_t;

  constexpr TCellGroup(std::uint16_t a, std::uint16_t x, std::uint16_t y)
      : FFirst{a, x, y, a, x, y, a, x}, FSecond{y, a, x, y, a, x, y, a}, FThird{x, y, a, x,
                                                                                y, a, x, y} {}

  bool Matches(const TCellGroup& other, const TCellGroup& mask) const {
    const auto difference = THalves(((FFirst ^ other.FFirst) & mask.FFirst) |
                                    ((FSecond ^ other.FSecond) & mask.FSecond) |
                                    ((FThird ^ other.FThird) & mask.FThird));
    return (difference[0] | difference[1]) == 0;
  }

  TWords FFirst{};
  TWords FSecond{};
  TWords FThird{};
};

constexpr int GroupSize = TCellGroup::Size;

/// How many of the cells a run from the column `x` can take before its X would overflow.
int Reach(std::span<const TluPointSlide> cells, int x) {
  return static_cast<int>(std::min<std::int64_t>(std::ssize(cells), MaxSlideCoordinate + 1LL - x));
}

}  // namespace

void FillRun(std::span<TluPointSlide> cells, int x, int y) {
  if (y < MinSlideCoordinate || y > MaxSlideCoordinate) return;
  const int end = Reach(cells, x);
  // With x = -32770 the first two cells would need an X below -32768, so filling starts at the
  // third.
  int done = std::max(MinSlideCoordinate - x, 0);
  const auto fillUpTo = [&](int limit) {
    for (; done < limit; ++done)
      cells[done] = {255, static_cast<std::int16_t>(x + done), static_cast<std::int16_t>(y)};
  };

  if (end - done >= GroupSize) {
    fillUpTo(done + GroupSize);
    for (TCellGroup group(&cells[done - GroupSize]); end - done >= GroupSize; done += GroupSize) {
      group.Advance();
      group.Store(&cells[done]);
    }
  }
  fillUpTo(end);
}

int CountRun(std::span<const TluPointSlide> cells) {
  // Needs at least one cell, and counts it without looking at its alpha.
  const TluPointSlide first = cells.front();
  // Without this bound the 16-bit lanes would wrap from 32767 to -32768 and accept a cell that the
  // plain comparison refuses.
  const int end = Reach(cells, first.X);
  int count = 1;
  const auto countUpTo = [&](int limit) {
    while (count < limit && cells[count].Alpha == 255 && cells[count].X == first.X + count &&
           cells[count].Y == first.Y)
      ++count;
  };

  countUpTo(std::min(GroupSize, end));
  if (count < GroupSize) return count;
  for (TCellGroup expected(cells.data()); end - count >= GroupSize; count += GroupSize) {
    expected.Advance();
    if (TCellGroup(&cells[count]) != expected) break;
  }
  // After a mismatch this finds the exact end inside the group.
  countUpTo(end);
  return count;
}

int CountHidden(std::span<const TluPointSlide> cells) {
  const auto end = static_cast<int>(cells.size());
  // With 13 hidden cells the groups give 8 and the single cells the other 5.
  int count = 0;
  while (end - count >= GroupSize && TCellGroup(&cells[count]).IsHidden()) count += GroupSize;
  while (count < end && cells[count].Alpha == 0) ++count;
  return count;
}

}  // namespace lumora::pixels
