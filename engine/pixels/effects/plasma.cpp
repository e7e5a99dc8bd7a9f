/*
 * Computes a wavy pattern of brightness from two sine tables and makes its cells opaque in order
 * of brightness, dark ones first. FadePlasma turns the percentage into a table of opacities, looks
 * up at most 512 by 512 cells in it, and copies them over the rest of the matrix. Every cell is
 * written, so the matrix need not be cleared first.
 */
#include "engine/pixels/effects/plasma.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/pixels/rounding.h"

namespace lumora {
namespace {

/// The pattern repeats after this many cells, both across and down.
constexpr int PlasmaWidth = 512;
constexpr int Wrap = PlasmaWidth - 1;

using TWave = std::array<int, PlasmaWidth>;
using TColors = std::array<std::uint8_t, PlasmaWidth>;

/// One period of `function`, from 0 to 511. Its very crest wraps round to 0.
template <class Function>
TWave MakeWave(Function function) {
  TWave wave{};
  for (int a = 0; a < PlasmaWidth; ++a) {
    const long double angle = a * 2 * std::numbers::pi_v<long double> / PlasmaWidth;
    // The sine of 0 gives 256. A crest gives 512, which the mask turns into 0, so each value is a
    // valid table index.
    wave[a] = (static_cast<int>(function(angle) * 256) + 256) & Wrap;
  }
  return wave;
}

/// Bright and dark plateaus, joined by linear ramps.
constexpr TColors FillColors() {
  constexpr std::array Keys{255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255};
  constexpr int One = 1 << 16;
  constexpr int Step = (Keys.size() - 1) * One / Wrap;
  TColors colors{};
  for (int index = 0; index < Wrap; ++index) {
    const int position = index * Step;
    const int from = Keys[position / One];
    const int to = Keys[position / One + 1];
    const int toWeight = position % One;
    const int fromWeight = One - toWeight;
    int color = (from * fromWeight + to * toWeight) / One;
    // Within half a step of a key the entry takes the key's exact value, as the steps seldom land
    // on one. Entry 43 would come out as 252 and becomes 255.
    if (2 * toWeight < Step) color = from;
    if (2 * fromWeight < Step) color = to;
    colors[index] = static_cast<std::uint8_t>(color);
  }
  colors.back() = Keys.back();
  return colors;
}

TColors OpacitiesAt(int percent) {
  constexpr TColors Colors = FillColors();
  // The level runs from 0 to 510. At 20 percent it is 102: color 0 gets the opacity 102, and
  // colors from 102 up get 0. At 100 percent even color 255 is opaque.
  const int level = pixels::MulDiv(2 * percent, 255, 100);
  TColors opacities{};
  std::ranges::transform(Colors, opacities.begin(), [level](int color) {
    return static_cast<std::uint8_t>(std::clamp(level - color, 0, 255));
  });
  return opacities;
}

/// Repeats the first `period` cells up to `length`.
void Repeat(std::uint8_t* cells, std::int64_t period, std::int64_t length) {
  for (std::int64_t start = period; start < length; start += period) {
    std::copy_n(cells, std::min(period, length - start), cells + start);
  }
}

}  // namespace

void FadePlasma(TluMatrixFade matrix, int width, int height, std::uint8_t percent) {
  static const TWave SinLut = MakeWave([](long double angle) { return std::sin(angle); });
  static const TWave CosLut = MakeWave([](long double angle) { return std::cos(angle); });
  if (width <= 0) return;
  const TColors opacities = OpacitiesAt(percent);
  std::uint8_t* row = matrix.Cells;
  for (int y = 0; y < std::min(height, PlasmaWidth); ++y, row += width) {
    const int phase = SinLut[y];
    const int shift = CosLut[y];
    for (int x = 0; x < std::min(width, PlasmaWidth); ++x) {
      // The row shifts the wave sideways by its sine and moves the result by its cosine; the masks
      // keep both sums in the tables. Cell (0, 0) looks up entry 256.
      row[x] = opacities[(SinLut[(x + phase) & Wrap] + shift) & Wrap];
    }
    Repeat(row, PlasmaWidth, width);
  }
  // Copies whole rows, so each must already be filled to its full width.
  Repeat(matrix.Cells, std::int64_t{width} * PlasmaWidth, std::int64_t{width} * height);
}

}  // namespace lumora
