#include "engine/pixels/effects/diagonals.h"

#include <utility>
#include <vector>

#include "engine/pixels/effects/edge.h"
#include "engine/pixels/effects/proportions.h"
#include "engine/pixels/rounding.h"

namespace lumora {
namespace {

using namespace pixels;

// With a hard or fading edge these shapes are solid, so they are filled row by row up to the line
// that bounds them: a step is a row.

void FillLeftOf(TCellPen& pen, const TLine& line, int y) {
  pen.Line(0, y, static_cast<int>(line.ColumnsIn(y).Last), y);
}

TSweep CornerTriangle(TShapeFrame frame) {
  const int across = 2 * MulDiv(frame.Width - 1, frame.Percent, 100);
  const int down = 2 * MulDiv(frame.Height - 1, frame.Percent, 100);
  const TLine side(0, down, across, 0);
  return {down, [=](TCellPen& pen, int y) { FillLeftOf(pen, side, y); }};
}

/// The last column and row, and how far a line has moved along the top and the side.
struct TReach {
  explicit TReach(TShapeFrame frame)
      : Right(frame.Width - 1),
        Bottom(frame.Height - 1),
        Across(Round(frame.Percent / 100.0L * Right)),
        Down(Round(frame.Percent / 100.0L * Bottom)) {}

  int Right;
  int Bottom;
  int Across;
  int Down;
};

TSweep ClosingTriangles(TShapeFrame frame) {
  const TReach reach(frame);
  const TLine lower(0, reach.Bottom - reach.Down, reach.Across, reach.Bottom);
  const TLine upper(reach.Right - reach.Across, 0, reach.Right, reach.Down);
  return {reach.Down, [=](TCellPen& pen, int y) {
            FillLeftOf(pen, lower, reach.Bottom - y);
            pen.Line(static_cast<int>(upper.ColumnsIn(y).First), y, reach.Right, y);
          }};
}

TSweep OpeningBand(TShapeFrame frame) {
  const TReach reach(frame);
  const TLine lower(0, reach.Down, reach.Right - reach.Across, reach.Bottom);
  const TLine upper(reach.Across, 0, reach.Right, reach.Bottom - reach.Down);
  return {reach.Bottom, [=](TCellPen& pen, int y) {
            const auto left = y < reach.Down ? 0 : lower.ColumnsIn(y).First;
            const auto right =
                y > reach.Bottom - reach.Down ? reach.Right : upper.ColumnsIn(y).Last;
            pen.Line(static_cast<int>(left), y, static_cast<int>(right), y);
          }};
}

TSweep LinesFromCorner(TShapeFrame frame) {
  const TProportions pace(frame);
  return {
      .Last = MulDiv(frame.Percent, Round(DiagonalOf(frame) * 2.5L), 100),
      .Step = [=](TCellPen& pen, int step) { pen.Line(0, pace.Down(step), pace.Across(step), 0); },
      .CarryOver = true};
}

/// A sweep of two lines a step, which `draw` places by how far they have moved across and down.
template <class DrawPair>
TSweep PairsOfLines(TShapeFrame frame, DrawPair draw) {
  const TProportions pace(frame);
  // Summed, not multiplied: the two round differently where a line falls between two cells.
  std::vector<std::pair<int, int>> offsets(pace.Longer);
  long double across = 0;
  long double down = 0;
  for (auto& offset : offsets) {
    offset = {Round(across), Round(down)};
    across += pace.X;
    down += pace.Y;
  }
  return {.Last = 2 * MulDiv(Round(DiagonalOf(frame)), frame.Percent, 100),
          .Step =
              [draw, offsets = std::move(offsets)](TCellPen& pen, int step) {
                if (step < std::ssize(offsets))
                  draw(pen, offsets[step].first, offsets[step].second);
              },
          .CarryOver = true};
}

TSweep ClosingLines(TShapeFrame frame) {
  return PairsOfLines(frame, [=](TCellPen& pen, int across, int down) {
    pen.Line(0, frame.Height - 1 - down, across, frame.Height - 1);
    pen.Line(frame.Width - across, 0, frame.Width - 1, down);
  });
}

TSweep OpeningLines(TShapeFrame frame) {
  return PairsOfLines(frame, [=](TCellPen& pen, int across, int down) {
    pen.Line(0, frame.Height - 1 - down, frame.Width - across, 0);
    pen.Line(across, frame.Height - 1, frame.Width - 1, down);
  });
}

}  // namespace

void FadeSlideDiagonal(TluMatrixFade matrix, int width, int height, std::uint8_t percent) {
  Draw(CornerTriangle, Edge::Hard, {matrix, width, height}, percent);
}

void FadeMatrixDiagonal(TluMatrixFade matrix, int width, int height, std::uint8_t percent) {
  Draw(CornerTriangle, Edge::Fade, {matrix, width, height}, percent);
}

void FadeSmoothDiagonal(TluMatrixFade matrix, int width, int height, std::uint8_t percent) {
  Draw(LinesFromCorner, Edge::Smooth, {matrix, width, height}, percent);
}

void FadeSlideDiagonalIn(TluMatrixFade matrix, int width, int height, std::uint8_t percent) {
  Draw(ClosingTriangles, Edge::Hard, {matrix, width, height}, percent);
}

void FadeMatrixDiagonalIn(TluMatrixFade matrix, int width, int height, std::uint8_t percent) {
  Draw(ClosingTriangles, Edge::Fade, {matrix, width, height}, percent);
}

void FadeSmoothDiagonalIn(TluMatrixFade matrix, int width, int height, std::uint8_t percent) {
  Draw(ClosingLines, Edge::Smooth, {matrix, width, height}, percent);
}

void FadeSlideDiagonalOut(TluMatrixFade matrix, int width, int height, std::uint8_t percent) {
  Draw(OpeningBand, Edge::Hard, {matrix, width, height}, percent);
}

void FadeMatrixDiagonalOut(TluMatrixFade matrix, int width, int height, std::uint8_t percent) {
  Draw(OpeningBand, Edge::Fade, {matrix, width, height}, percent);
}

void FadeSmoothDiagonalOut(TluMatrixFade matrix, int width, int height, std::uint8_t percent) {
  Draw(OpeningLines, Edge::Smooth, {matrix, width, height}, percent);
}

}  // namespace lumora
