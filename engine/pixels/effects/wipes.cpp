/*
 * Builds transitions from whole rows. Each shape function turns a frame into a sweep: a last step
 * that grows with the percentage, and a function that draws one step. Draw takes the shape with a
 * kind of edge, and every shape is exported once per edge. FadeMatrixLine and FadeMatrixFade do
 * without Draw and write to the cells directly.
 */
#include "engine/pixels/effects/wipes.h"

#include <algorithm>
#include <cstddef>

#include "engine/pixels/effects/edge.h"
#include "engine/pixels/rounding.h"

namespace lumora {
namespace {

using namespace pixels;

void Row(TCellPen& pen, TShapeFrame frame, int y) { pen.Line(0, y, frame.Width - 1, y); }

TSweep RowsDown(TShapeFrame frame) {
  // For 100 rows the last step is 99, the bottom row, but a smooth sweep runs on to 150, below the
  // matrix.
  const int length = frame.Smooth ? Round(frame.Height * 1.5L) : frame.Height - 1;
  return {MulDiv(length, frame.Percent, 100),
          [=](TCellPen& pen, int step) { Row(pen, frame, step); }};
}

int LastPairOfRows(TShapeFrame frame) {
  // By half the height both rows have arrived. For 100 rows that is step 50, while a smooth sweep
  // goes on to 80.
  return MulDiv(frame.Smooth ? Round(frame.Height * 0.8L) : frame.Height / 2, frame.Percent, 100);
}

TSweep RowsClosing(TShapeFrame frame) {
  return {LastPairOfRows(frame), [=](TCellPen& pen, int step) {
            // Beyond the middle the two rows would cross and go over cells that earlier steps have
            // covered.
            if (step > frame.Height / 2) return;
            Row(pen, frame, frame.Height - 1 - step);
            Row(pen, frame, step);
          }};
}

TSweep RowsOpening(TShapeFrame frame) {
  return {LastPairOfRows(frame), [=](TCellPen& pen, int step) {
            // Late steps need no check here, as they fall outside the matrix: with 4 rows, step 2
            // draws row 0 and aims at row 4.
            Row(pen, frame, frame.Height / 2 - step);
            Row(pen, frame, frame.Height / 2 + step);
          }};
}

}  // namespace

void FadeMatrixLine(TluMatrixFade matrix, int width, int height, int x1, int y1, int x2, int y2,
                    std::uint8_t value) {
  TMatrixPen<std::uint8_t>(matrix.Cells, width, height, {value}).Line(x1, y1, x2, y2);
}

void FadeMatrixFade(TluMatrixFade matrix, int width, int height, std::uint8_t percent) {
  // 20 percent gives 51, and 100 gives 255, the most that a cell holds.
  const auto opacity = static_cast<std::uint8_t>(Round(percent / 100.0L * 255));
  std::fill_n(matrix.Cells, std::ptrdiff_t{width} * height, opacity);
}

void FadeSlideDown(TluMatrixFade matrix, int width, int height, std::uint8_t percent) {
  Draw(RowsDown, Edge::Hard, {matrix, width, height}, percent);
}

void FadeMatrixDown(TluMatrixFade matrix, int width, int height, std::uint8_t percent) {
  Draw(RowsDown, Edge::Fade, {matrix, width, height}, percent);
}

void FadeSmoothDown(TluMatrixFade matrix, int width, int height, std::uint8_t percent) {
  Draw(RowsDown, Edge::Smooth, {matrix, width, height}, percent);
}

void FadeSlideIn(TluMatrixFade matrix, int width, int height, std::uint8_t percent) {
  Draw(RowsClosing, Edge::Hard, {matrix, width, height}, percent);
}

void FadeMatrixIn(TluMatrixFade matrix, int width, int height, std::uint8_t percent) {
  Draw(RowsClosing, Edge::Fade, {matrix, width, height}, percent);
}

void FadeSmoothIn(TluMatrixFade matrix, int width, int height, std::uint8_t percent) {
  Draw(RowsClosing, Edge::Smooth, {matrix, width, height}, percent);
}

void FadeSlideOut(TluMatrixFade matrix, int width, int height, std::uint8_t percent) {
  Draw(RowsOpening, Edge::Hard, {matrix, width, height}, percent);
}

void FadeMatrixOut(TluMatrixFade matrix, int width, int height, std::uint8_t percent) {
  Draw(RowsOpening, Edge::Fade, {matrix, width, height}, percent);
}

void FadeSmoothOut(TluMatrixFade matrix, int width, int height, std::uint8_t percent) {
  Draw(RowsOpening, Edge::Smooth, {matrix, width, height}, percent);
}

}  // namespace lumora
