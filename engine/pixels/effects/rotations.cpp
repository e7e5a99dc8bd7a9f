/*
 * Sweeps a line a quarter turn about the bottom left corner. The exported functions pass the same
 * shape to Draw and differ only in the edge they ask for.
 */
#include "engine/pixels/effects/rotations.h"

#include "engine/pixels/effects/edge.h"
#include "engine/pixels/rounding.h"

namespace lumora {
namespace {

using namespace pixels;

/// The free end climbs the right side, and then runs leftwards along the top and beyond it.
TSweep PivotingLine(TShapeFrame frame) {
  const int width = frame.Width;
  const int height = frame.Height;
  // With 4 by 3 cells, step 0 aims at (3, 3), just below the matrix, step 3 at (4, 0) and step 7
  // at (0, 0), which is the upright left side.
  const auto step = [=](TCellPen& pen, int i) {
    if (i < height) {
      pen.Line(0, height - 1, width - 1, height - i);
    } else {
      pen.Line(0, height - 1, width - (i - height), 0);
    }
  };
  // The second half of a smooth sweep aims left of the matrix.
  const int length = (frame.Smooth ? 2 : 1) * (width + height);
  return {.Last = pixels::MulDiv(length, frame.Percent, 100), .Step = step, .CarryOver = true};
}

}  // namespace

void FadeRotateSlide(TluMatrixFade matrix, int width, int height, std::uint8_t percent) {
  Draw(PivotingLine, Edge::Hard, {matrix, width, height}, percent);
}

void FadeRotateFade(TluMatrixFade matrix, int width, int height, std::uint8_t percent) {
  Draw(PivotingLine, Edge::Fade, {matrix, width, height}, percent);
}

void FadeRotateSmooth(TluMatrixFade matrix, int width, int height, std::uint8_t percent) {
  Draw(PivotingLine, Edge::Smooth, {matrix, width, height}, percent);
}

}  // namespace lumora
