/*
 * Turns a shape's sweep of steps into one frame of opacities, a byte for each cell. Draw and
 * DrawInverted share DrawFrame, which gets the sweep from the shape and its values from ShadesOf,
 * then draws the steps in rising order, so that a later step wins where two overlap. If the sweep
 * can be carried over and the matrix has a memo, a step map kept there paints first and the pen
 * adds the steps that remain.
 */
#include "engine/pixels/effects/edge.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/pixels/effects/step_map.h"
#include "engine/pixels/rounding.h"

namespace lumora::pixels {
namespace {

constexpr std::uint8_t Opaque = 255;

// The cap matters to Ramp, whose values go up to 200 percent.
std::uint8_t Opacity(int percent) { return std::min<int>(MulDiv(percent, Opaque, 100), Opaque); }

/// The opacity of each step of a smooth sweep.
std::vector<std::uint8_t> Ramp(int last, int percent) {
  // At 75 percent with last = 300, the ramp starts at 150 and loses 0.5 a step: steps 0 to 100 are
  // opaque, and step 300 gets 0.
  const long double top = 2 * percent;
  const long double slope = last == 0 ? top : top / last;
  std::vector<std::uint8_t> ramp(last + 1);
  for (int step = 0; step <= last; ++step) ramp[step] = Opacity(Round(top - step * slope));
  return ramp;
}

void Fill(TFadeGrid grid, std::uint8_t value) {
  std::fill_n(grid.Matrix.Cells, std::ptrdiff_t{grid.Width} * grid.Height, value);
}

/// Paints a sweep with the help of the play's step map, and returns the first step that is still
/// to be drawn.
template <class Stamp>
int PaintFromMemo(const TStepMapKey& key, const TSweep& sweep, const TShades& shades) {
  std::any& memo = *key.Grid.Matrix.Memo;
  auto* map = std::any_cast<TStepMap<Stamp>>(&memo);
  // The memo holds one map at a time. One with another stamp type or another key is replaced here.
  if (map == nullptr || !map->IsFor(key))
    map = &memo.emplace<TStepMap<Stamp>>(key, sweep.Symmetric);
  return map->Paint(sweep, shades, key.Grid.Matrix.Cells);
}

void DrawFrame(TShape shape, Edge edge, TFadeGrid grid, int percent, bool inverted) {
  if (grid.Width <= 0 || grid.Height <= 0) return;
  if (percent == 0 || FillIfFinished(grid, percent)) return;
  const bool smooth = edge == Edge::Smooth;
  const TSweep sweep = shape({grid.Width, grid.Height, inverted ? 100 - percent : percent, smooth});
  const TShades shades = ShadesOf(edge, sweep.Last, percent, inverted);

  int step = 0;
  const bool carryOver = sweep.CarryOver && grid.Matrix.Memo != nullptr;
  // Counted at 100 percent, so the key stays the same for all frames of a play.
  const int steps = carryOver ? shape({grid.Width, grid.Height, 100, smooth}).Last + 1 : 0;
  if (carryOver && !smooth) {
    step = PaintFromMemo<std::uint8_t>({shape, grid, steps}, sweep, shades);
  } else if (carryOver && steps <= TStepMap<std::uint16_t>::MaxStamp) {
    step = PaintFromMemo<std::uint16_t>({shape, grid, steps}, sweep, shades);
  } else if (shades.Uncovered != 0) {
    Fill(grid, shades.Uncovered);
  }

  TMatrixPen<std::uint8_t> pen(grid.Matrix.Cells, grid.Width, grid.Height);
  for (; step <= sweep.Last; ++step) {
    pen.Ink.Value = shades.Steps[step];
    sweep.Step(pen, step);
  }
}

}  // namespace

std::uint8_t FlatOpacity(Edge edge, int percent) {
  return edge == Edge::Hard ? Opaque : Opacity(percent);
}

TShades ShadesOf(Edge edge, int last, int percent, bool inverted) {
  if (edge != Edge::Smooth) {
    const std::uint8_t opacity = FlatOpacity(edge, percent);
    return {inverted ? opacity : std::uint8_t{0},
            std::vector<std::uint8_t>(last + 1, inverted ? 0 : opacity)};
  }
  if (!inverted) return {0, Ramp(last, percent)};
  // At 25 percent this turns over the ramp of 75 percent: the first step gets 0 and the last gets
  // 255, which meets the uncovered cells without a seam.
  TShades shades{Opaque, Ramp(last, 100 - percent)};
  for (std::uint8_t& shade : shades.Steps) shade = Opaque - shade;
  return shades;
}

bool FillIfFinished(TFadeGrid grid, int percent) {
  if (percent >= 100) Fill(grid, Opaque);
  return percent >= 100;
}

void Draw(TShape shape, Edge edge, TFadeGrid grid, int percent) {
  DrawFrame(shape, edge, grid, percent, false);
}

void DrawInverted(TShape shape, Edge edge, TFadeGrid grid, int percent) {
  DrawFrame(shape, edge, grid, percent, true);
}

}  // namespace lumora::pixels
