#include "engine/pixels/effects/step_map.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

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
void Shade(const std::vector<std::uint8_t>& stamps, std::uint8_t newest, const TShades& shades,
           std::uint8_t* cells) {
  const auto shade = [newest, covered = shades.Steps[0],
                      uncovered = shades.Uncovered](std::uint8_t stamp) {
    return static_cast<std::uint8_t>(stamp - 1) < newest ? covered : uncovered;
  };
  std::size_t at = 0;
  for (; at + BlockSize <= stamps.size(); at += BlockSize) {
    const std::uint8_t* __restrict from = &stamps[at];
    std::uint8_t* to = cells + at;
#pragma GCC ivdep
    for (std::size_t i = 0; i < BlockSize; ++i) to[i] = shade(from[i]);
  }
  for (; at < stamps.size(); ++at) cells[at] = shade(stamps[at]);
}

/// Gives the cells with a stamp from 1 to `newest` the shade of their step.
void Shade(const std::vector<std::uint16_t>& stamps, std::uint16_t newest, const TShades& shades,
           std::uint8_t* cells) {
  std::vector<std::uint8_t> table(TStepMap<std::uint16_t>::MaxStamp + 1, shades.Uncovered);
  std::copy_n(shades.Steps.begin(), newest, table.begin() + 1);
  const std::uint8_t* shade = table.data();

  std::size_t at = 0;
  for (; at + BlockSize <= stamps.size(); at += BlockSize) {
    const std::uint16_t* from = &stamps[at];
    std::uint8_t* to = cells + at;
    // Signed, because SSE2 compares only such words.
    std::int16_t low = std::numeric_limits<std::int16_t>::max();
    std::int16_t high = 0;
    for (std::size_t i = 0; i < BlockSize; ++i) {
      low = std::min(low, static_cast<std::int16_t>(from[i]));
      high = std::max(high, static_cast<std::int16_t>(from[i]));
    }
    // The ramp never turns back, so the shades between two equal ones are equal too.
    if (high == 0 || (low != 0 && shade[low] == shade[high])) {
      std::memset(to, shade[high], BlockSize);
    } else {
#pragma GCC unroll 8
      for (std::size_t i = 0; i < BlockSize; ++i) to[i] = shade[from[i]];
    }
  }
  for (; at < stamps.size(); ++at) cells[at] = shade[stamps[at]];
}

}  // namespace

template <class Stamp>
TStepMap<Stamp>::TStepMap(const TStepMapKey& key)
    : FKey(key),
      FStepsPerStamp((key.Steps + MaxStamp - 1) / MaxStamp),
      FStamps(static_cast<std::size_t>(key.Grid.Width) * key.Grid.Height) {}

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
    Shade(FStamps, newest, shades, cells);
    return FNextStep;
  }
  Shade(FStamps, newest - 1, shades, cells);
  return std::max(newest - 1 - FLongestGap, 0) * FStepsPerStamp;
}

template <class Stamp>
void TStepMap<Stamp>::Extend(const TSweep& sweep) {
  TMatrixPen<Stamp, TStampInk<Stamp>> pen(FStamps.data(), FKey.Grid.Width, FKey.Grid.Height);
  for (; FNextStep <= sweep.Last; ++FNextStep) {
    pen.Ink = {static_cast<Stamp>(StampOf(FNextStep))};
    sweep.Step(pen, FNextStep);
    FLongestGap = std::max(FLongestGap, pen.Ink.Value - (pen.Ink.Oldest + 1));
  }
}

template class TStepMap<std::uint8_t>;
template class TStepMap<std::uint16_t>;

}  // namespace lumora::pixels
