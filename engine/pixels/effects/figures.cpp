/*
 * Describes a cross, a rectangle and a diamond as sweeps round the centre cell, and pairs each
 * with an edge style. The exported functions only choose a shape, an Edge and a direction; Draw
 * and DrawInverted do the rest. Hard and fading crosses and rectangles are built from pairs of
 * rows, because all their covered cells share one value. Smooth ones need nested outlines, as
 * there the step number decides how opaque a cell is. The diamond uses outlines for every edge.
 */
#include "engine/pixels/effects/figures.h"

#include <initializer_list>
#include <iterator>

#include "engine/pixels/effects/edge.h"
#include "engine/pixels/effects/proportions.h"
#include "engine/pixels/rounding.h"

namespace lumora {
namespace {

using namespace pixels;

/// A place relative to the centre of the matrix.
struct TOffset {
  int X;
  int Y;
};

// Starts from the last corner, so the outline closes by itself. The corners must be listed in
// order round the figure, and there must be at least one.
void Polygon(TCellPen& pen, TShapeFrame frame, std::initializer_list<TOffset> corners) {
  const int x = frame.Width / 2;
  const int y = frame.Height / 2;
  TOffset from = *std::prev(corners.end());
  for (const TOffset to : corners) {
    pen.Line(x + from.X, y + from.Y, x + to.X, y + to.Y);
    from = to;
  }
}

/// The two rows at a distance from the centre, as far as `reach` to either side.
void RowPair(TCellPen& pen, TShapeFrame frame, int distance, int reach) {
  // At distance 0 both rows are the middle one, which is drawn twice with the same value. Ends
  // outside the matrix are left to the pen to clip.
  const int x = frame.Width / 2;
  for (const int y : {frame.Height / 2 - distance, frame.Height / 2 + distance}) {
    pen.Line(x - reach, y, x + reach, y);
  }
}

/// Outlines around each other, up to `size` times the matrix at 100 percent. `draw` gets half the
/// width and half the height of one.
template <class DrawOutline>
TSweep Outlines(TShapeFrame frame, long double size, DrawOutline draw) {
  // The place of a step depends on the matrix size alone and the percentage sets only Last, as
  // CarryOver demands. In a matrix of 200 by 100, step 100 has the half sizes 100 and 50 and so
  // touches the edges. With size 2.5, Last is 125 at 50 percent. Symmetric also binds `draw`: for
  // each corner (x, y) its outline needs the corner (-x, -y).
  const TProportions pace(frame);
  return {.Last = MulDiv(frame.Percent, Round(pace.Longer * size), 100) / 2,
          .Step = [=](TCellPen& pen, int step) { draw(pen, pace.Across(step), pace.Down(step)); },
          .CarryOver = true,
          .Symmetric = true};
}

// In a matrix of 100 by 100 at 10 percent, across and down are both 20: rows up to 5 from the
// centre reach 20 columns to either side, those from 6 to 20 only 5. At 100 percent the bars are
// wide enough to cover the matrix. The reach of a step changes with the percentage, so this sweep
// must not be carried over.
TSweep GrowingCross(TShapeFrame frame) {
  const int across = MulDiv(frame.Percent, 2 * frame.Width, 100);
  const int down = MulDiv(frame.Percent, 2 * frame.Height, 100);
  return {down, [=](TCellPen& pen, int step) {
            RowPair(pen, frame, step, step <= down / 4 ? across : across / 4);
          }};
}

TSweep CrossOutlines(TShapeFrame frame) {
  // The inner corners lie at half the outline's reach, so a size of 2 would only just bring them
  // to the corners of the matrix. The rest gives the ramp room to move out.
  return Outlines(frame, 2.5L, [=](TCellPen& pen, int x, int y) {
    const int x2 = x / 2;
    const int y2 = y / 2;
    Polygon(pen, frame,
            {{-x2, y},
             {-x2, y2},
             {-x, y2},
             {-x, -y2},
             {-x2, -y2},
             {-x2, -y},
             {x2, -y},
             {x2, -y2},
             {x, -y2},
             {x, y2},
             {x2, y2},
             {x2, y}});
  });
}

TSweep GrowingRect(TShapeFrame frame) {
  const TProportions pace(frame);
  // 200 by 100 cells at 50 percent give a reach of 50, hence 50 columns to either side and 25 rows
  // up and down.
  const int reach = MulDiv(frame.Percent, pace.Longer, 100) / 2;
  const int across = pace.Across(reach);
  return {pace.Down(reach), [=](TCellPen& pen, int step) { RowPair(pen, frame, step, across); }};
}

TSweep RectOutlines(TShapeFrame frame) {
  // With a longer side of 200, step 100 lies on the edge of the matrix, and the sweep can run on
  // to step 160.
  return Outlines(frame, 1.6L, [=](TCellPen& pen, int x, int y) {
    Polygon(pen, frame, {{-x, y}, {-x, -y}, {x, -y}, {x, y}});
  });
}

TSweep GrowingDiamond(TShapeFrame frame) {
  const TProportions pace(frame);
  TSweep sweep = Outlines(frame, 2.5L, [=](TCellPen& pen, int x, int y) {
    Polygon(pen, frame, {{0, y}, {-x, 0}, {0, -y}, {x, 0}});
  });
  // Step Longer is the diamond whose sides pass through the corners of the matrix, so a flat edge
  // needs no more steps. Changing Last is enough, since each step keeps its cells.
  if (!frame.Smooth) sweep.Last = MulDiv(frame.Percent, pace.Longer, 100);
  return sweep;
}

}  // namespace

void FadeSlideCrossOut(TluMatrixFade matrix, int width, int height, std::uint8_t percent) {
  Draw(GrowingCross, Edge::Hard, {matrix, width, height}, percent);
}

void FadeMatrixCrossOut(TluMatrixFade matrix, int width, int height, std::uint8_t percent) {
  Draw(GrowingCross, Edge::Fade, {matrix, width, height}, percent);
}

void FadeSmoothCrossOut(TluMatrixFade matrix, int width, int height, std::uint8_t percent) {
  Draw(CrossOutlines, Edge::Smooth, {matrix, width, height}, percent);
}

// At 30 percent the cross is asked for at 70 percent and written as 0 into an opaque matrix.
void FadeSlideCrossIn(TluMatrixFade matrix, int width, int height, std::uint8_t percent) {
  DrawInverted(GrowingCross, Edge::Hard, {matrix, width, height}, percent);
}

void FadeMatrixCrossIn(TluMatrixFade matrix, int width, int height, std::uint8_t percent) {
  DrawInverted(GrowingCross, Edge::Fade, {matrix, width, height}, percent);
}

void FadeSmoothCrossIn(TluMatrixFade matrix, int width, int height, std::uint8_t percent) {
  DrawInverted(CrossOutlines, Edge::Smooth, {matrix, width, height}, percent);
}

void FadeSlideRectOut(TluMatrixFade matrix, int width, int height, std::uint8_t percent) {
  Draw(GrowingRect, Edge::Hard, {matrix, width, height}, percent);
}

void FadeMatrixRectOut(TluMatrixFade matrix, int width, int height, std::uint8_t percent) {
  Draw(GrowingRect, Edge::Fade, {matrix, width, height}, percent);
}

void FadeSmoothRectOut(TluMatrixFade matrix, int width, int height, std::uint8_t percent) {
  Draw(RectOutlines, Edge::Smooth, {matrix, width, height}, percent);
}

void FadeSlideRectIn(TluMatrixFade matrix, int width, int height, std::uint8_t percent) {
  DrawInverted(GrowingRect, Edge::Hard, {matrix, width, height}, percent);
}

// At 40 percent the cells outside the rectangle have the opacity 102, and those inside stay at 0.
void FadeMatrixRectIn(TluMatrixFade matrix, int width, int height, std::uint8_t percent) {
  DrawInverted(GrowingRect, Edge::Fade, {matrix, width, height}, percent);
}

void FadeSmoothRectIn(TluMatrixFade matrix, int width, int height, std::uint8_t percent) {
  DrawInverted(RectOutlines, Edge::Smooth, {matrix, width, height}, percent);
}

void FadeDiamondSlideOut(TluMatrixFade matrix, int width, int height, std::uint8_t percent) {
  Draw(GrowingDiamond, Edge::Hard, {matrix, width, height}, percent);
}

void FadeDiamondFadeOut(TluMatrixFade matrix, int width, int height, std::uint8_t percent) {
  Draw(GrowingDiamond, Edge::Fade, {matrix, width, height}, percent);
}

void FadeDiamondSmoothOut(TluMatrixFade matrix, int width, int height, std::uint8_t percent) {
  Draw(GrowingDiamond, Edge::Smooth, {matrix, width, height}, percent);
}

void FadeDiamondSlideIn(TluMatrixFade matrix, int width, int height, std::uint8_t percent) {
  DrawInverted(GrowingDiamond, Edge::Hard, {matrix, width, height}, percent);
}

void FadeDiamondFadeIn(TluMatrixFade matrix, int width, int height, std::uint8_t percent) {
  DrawInverted(GrowingDiamond, Edge::Fade, {matrix, width, height}, percent);
}

void FadeDiamondSmoothIn(TluMatrixFade matrix, int width, int height, std::uint8_t percent) {
  DrawInverted(GrowingDiamond, Edge::Smooth, {matrix, width, height}, percent);
}

}  // namespace lumora
