#include "engine/pixels/effects/circles.h"

#include "engine/pixels/effects/edge.h"
#include "engine/pixels/effects/proportions.h"
#include "engine/pixels/effects/rings.h"
#include "engine/pixels/rounding.h"

namespace lumora {
namespace {

using pixels::Edge;
using pixels::TFadeGrid;
using pixels::TRings;

TRings RoundCentre(TFadeGrid grid) { return {grid, grid.Width / 2, grid.Height / 2}; }
TRings RoundCorner(TFadeGrid grid) { return {grid, 0, grid.Height - 1}; }

/// How far a sweep has come that ends after so many diagonals of the matrix.
int Travelled(TFadeGrid grid, int percent, long double diagonals = 1) {
  const long double diagonal = pixels::DiagonalOf({grid.Width, grid.Height});
  return pixels::MulDiv(pixels::Round(diagonal * diagonals), percent, 100);
}

void DrawRing(const TRings& rings, int inner, int outer, Edge edge, int percent) {
  if (pixels::FillIfFinished(rings.Grid, percent)) return;
  rings.Fill(inner, outer, pixels::FlatOpacity(edge, percent));
}

void GrowFromCentre(Edge edge, TFadeGrid grid, int percent) {
  DrawRing(RoundCentre(grid), 0, Travelled(grid, percent) / 2, edge, percent);
}

void CloseToCentre(Edge edge, TFadeGrid grid, int percent) {
  const int outer = Travelled(grid, 100) / 2;
  DrawRing(RoundCentre(grid), outer - Travelled(grid, percent) / 2, outer, edge, percent);
}

void GrowFromCorner(Edge edge, TFadeGrid grid, int percent) {
  DrawRing(RoundCorner(grid), 0, Travelled(grid, percent), edge, percent);
}

void DrawSmoothDisc(const TRings& rings, long double diagonals, int percent, bool inverted) {
  if (percent == 0 || pixels::FillIfFinished(rings.Grid, percent)) return;
  const int radius = Travelled(rings.Grid, inverted ? 100 - percent : percent, diagonals);
  pixels::TShades shades = pixels::ShadesOf(Edge::Smooth, radius, percent, inverted);
  const std::uint8_t rim = shades.Steps.back();
  shades.Steps.push_back(shades.Uncovered);
  rings.Shade(shades.Steps);
  // The rim shares cells with the next circle, which this frame does not have.
  if (rim != shades.Uncovered) rings.Fill(radius, radius, rim);
}

constexpr long double SmoothFromCentre = 0.9L;
constexpr long double SmoothFromCorner = 1.5L;

}  // namespace

void FadeMatrixCircle(TluMatrixFade matrix, int width, int height, int xc, int yc, int radius,
                      std::uint8_t value) {
  const auto mirror = [&](std::int64_t dx, std::int64_t dy) {
    for (const std::int64_t y : {yc - dy, yc + dy}) {
      for (const std::int64_t x : {xc - dx, xc + dx}) {
        if (x >= 0 && x < width && y >= 0 && y < height) matrix.Cells[y * width + x] = value;
      }
    }
  };
  for (std::int64_t x = 0, y = radius, error = 3 - 2 * y; x <= y; ++x) {
    mirror(x, y);
    mirror(x + 1, y);
    mirror(y, x);
    mirror(y + 1, x);
    if (error < 0) {
      error += 4 * x + 6;
    } else {
      error += 4 * (x - y) + 10;
      --y;
    }
  }
}

void FadeCircleSlideOut(TluMatrixFade matrix, int width, int height, std::uint8_t percent) {
  GrowFromCentre(Edge::Hard, {matrix, width, height}, percent);
}

void FadeCircleFadeOut(TluMatrixFade matrix, int width, int height, std::uint8_t percent) {
  GrowFromCentre(Edge::Fade, {matrix, width, height}, percent);
}

void FadeCircleSmoothOut(TluMatrixFade matrix, int width, int height, std::uint8_t percent) {
  DrawSmoothDisc(RoundCentre({matrix, width, height}), SmoothFromCentre, percent, false);
}

void FadeCircleSlideIn(TluMatrixFade matrix, int width, int height, std::uint8_t percent) {
  CloseToCentre(Edge::Hard, {matrix, width, height}, percent);
}

void FadeCircleFadeIn(TluMatrixFade matrix, int width, int height, std::uint8_t percent) {
  CloseToCentre(Edge::Fade, {matrix, width, height}, percent);
}

void FadeCircleSmoothIn(TluMatrixFade matrix, int width, int height, std::uint8_t percent) {
  DrawSmoothDisc(RoundCentre({matrix, width, height}), SmoothFromCentre, percent, true);
}

void FadeCircleSlide(TluMatrixFade matrix, int width, int height, std::uint8_t percent) {
  GrowFromCorner(Edge::Hard, {matrix, width, height}, percent);
}

void FadeCircleFade(TluMatrixFade matrix, int width, int height, std::uint8_t percent) {
  GrowFromCorner(Edge::Fade, {matrix, width, height}, percent);
}

void FadeCircleSmooth(TluMatrixFade matrix, int width, int height, std::uint8_t percent) {
  DrawSmoothDisc(RoundCorner({matrix, width, height}), SmoothFromCorner, percent, false);
}

}  // namespace lumora
