#include "engine/pixels/effects/step_map.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <span>
#include <utility>

namespace lumora::pixels {
namespace {

/// Loops over this many cells are ones that the compiler turns into vector code.
constexpr std::size_t BlockSize = 32;

/// Stamps cells, and notes the oldest stamp that it covers.
template <class Stamp>
struct TStampInk {
  Stamp Value = 0;
  /// Less one, so that an empty cell wraps round to the newest.
  Stamp Oldest = std::numeric_limits<Stamp>::max();

  void Put(Stamp& cell) {
    Oldest = std::min(Oldest, static_cast<Stamp>(cell - 1));
    cell = Value;
  }

  void Fill(Stamp* first, std::ptrdiff_t count) {
    TStampInk ink = *this;
    for (std::ptrdiff_t i = 0; i < count; ++i) ink.Put(first[i]);
    *this = ink;
  }
};

/// Shades the cells with a stamp from 1 to `newest` as covered, all alike.
auto RowShader(std::uint8_t newest, const TShades& shades) {
  return [newest, &shades](std::span<const std::uint8_t> stamps, std::uint8_t* cells) {
    const auto shade = [newest, covered = shades.Steps[0],
                        uncovered = shades.Uncovered](std::uint8_t stamp) {
      return static_cast<std::uint8_t>(stamp - 1) < newest ? covered : uncovered;
    };
    std::size_t at = 0;
    for (; at + BlockSize <= stamps.size(); at += BlockSize) {
      const std::uint8_t* from = &stamps[at];
      std::uint8_t* to = cells + at;
#pragma GCC ivdep
      for (std::size_t i = 0; i < BlockSize; ++i) to[i] = shade(from[i]);
    }
    for (; at < stamps.size(); ++at) cells[at] = shade(stamps[at]);
  };
}

void LookUpBlock(const std::uint16_t* stamps, const std::uint8_t* shade, std::uint8_t* cells) {
  // Signed, because SSE2 compares only such words.
  std::int16_t low = std::numeric_limits<std::int16_t>::max();
  std::int16_t high = 0;
  for (std::size_t i = 0; i < BlockSize; ++i) {
    low = std::min(low, static_cast<std::int16_t>(stamps[i]));
    high = std::max(high, static_cast<std::int16_t>(stamps[i]));
  }
  // The ramp never turns back, so the shades between two equal ones are equal too.
  if (high == 0 || (low != 0 && shade[low] == shade[high])) {
    std::memset(cells, shade[high], BlockSize);
    return;
  }
#pragma GCC unroll 8
  for (std::size_t i = 0; i < BlockSize; ++i) cells[i] = shade[stamps[i]];
}

/// Gives the cells with a stamp from 1 to `newest` the shade of their step.
auto RowShader(std::uint16_t newest, const TShades& shades) {
  std::vector<std::uint8_t> table(TStepMap<std::uint16_t>::MaxStamp + 1, shades.Uncovered);
  std::copy_n(shades.Steps.begin(), newest, table.begin() + 1);
  return [table = std::move(table)](std::span<const std::uint16_t> stamps, std::uint8_t* cells) {
    const std::uint8_t* shade = table.data();
    std::size_t at = 0;
    for (; at + BlockSize <= stamps.size(); at += BlockSize)
      LookUpBlock(&stamps[at], shade, cells + at);
    for (; at < stamps.size(); ++at) cells[at] = shade[stamps[at]];
  };
}

/// Copies the `count` bytes before `end`, the last one first.
void CopyReversed(const std::uint8_t* end, int count, std::uint8_t* to) {
  std::uint64_t word = 0;
  constexpr int WordSize = sizeof word;
  for (; count >= WordSize; count -= WordSize, end -= WordSize, to += WordSize) {
    std::memcpy(&word, end - WordSize, WordSize);
    word = __builtin_bswap64(word);
    std::memcpy(to, &word, WordSize);
  }
  std::reverse_copy(end - count, end, to);
}

}  // namespace

template <class Stamp>
TStepMap<Stamp>::TStepMap(const TStepMapKey& key, bool symmetric)
    : FKey(key),
      FSymmetric(symmetric),
      // In a matrix of even width, the first column's mirror image lies just outside.
      FWidth(symmetric ? key.Grid.Width | 1 : key.Grid.Width),
      FHeight(symmetric ? key.Grid.Height / 2 + 1 : key.Grid.Height),
      FStepsPerStamp((key.Steps + MaxStamp - 1) / MaxStamp),
      FStamps(static_cast<std::size_t>(FWidth) * FHeight) {}

template <class Stamp>
bool TStepMap<Stamp>::IsFor(const TStepMapKey& key) const {
  return key.Shape == FKey.Shape && key.Grid.Width == FKey.Grid.Width &&
         key.Grid.Height == FKey.Grid.Height;
}

template <class Stamp>
int TStepMap<Stamp>::Paint(const TSweep& sweep, const TShades& shades, std::uint8_t* cells) {
  Extend(sweep);
  const int newest = StampOf(sweep.Last);
  if (FNextStep == sweep.Last + 1) {
    Shade(newest, shades, cells);
    return FNextStep;
  }
  Shade(newest - 1, shades, cells);
  return std::max(newest - 1 - FLongestGap, 0) * FStepsPerStamp;
}

template <class Stamp>
void TStepMap<Stamp>::Extend(const TSweep& sweep) {
  TMatrixPen<Stamp, TStampInk<Stamp>> pen(FStamps.data(), FWidth, FHeight);
  for (; FNextStep <= sweep.Last; ++FNextStep) {
    pen.Ink = {static_cast<Stamp>(StampOf(FNextStep))};
    sweep.Step(pen, FNextStep);
    FLongestGap = std::max(FLongestGap, pen.Ink.Value - (pen.Ink.Oldest + 1));
  }
}

template <class Stamp>
void TStepMap<Stamp>::Shade(Stamp newest, const TShades& shades, std::uint8_t* cells) const {
  const auto shadeRow = RowShader(newest, shades);
  const int width = FKey.Grid.Width;
  std::vector<std::uint8_t> row(FWidth);
  for (std::ptrdiff_t y = 0; y < FHeight; ++y) {
    shadeRow(std::span(FStamps).subspan(y * FWidth, FWidth), row.data());
    std::copy_n(row.data(), width, cells + y * width);
    const std::ptrdiff_t opposite = (FHeight - 1 - y) + FHeight - 1;
    if (FSymmetric && opposite < FKey.Grid.Height) {
      CopyReversed(row.data() + FWidth, width, cells + opposite * width);
    }
  }
}

template class TStepMap<std::uint8_t>;
template class TStepMap<std::uint16_t>;

}  // namespace lumora::pixels
