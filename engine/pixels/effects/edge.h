#pragma once

// A shape is written once, as a sweep of steps. Its three edge styles and its inversion follow.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/pixels/effects/pen.h"
#include "engine/pixels/matrix.h"

namespace lumora::pixels {

enum class Edge : std::uint8_t {
  Hard,    ///< Covered cells are opaque.
  Fade,    ///< Covered cells fade in while the shape grows.
  Smooth,  ///< Opacity falls from the first step to nothing at the last.
};

/// A matrix with its size.
struct TFadeGrid {
  TluMatrixFade Matrix;
  int Width = 0;
  int Height = 0;
};

/// The frame that a shape is asked for.
struct TShapeFrame {
  int Width = 0;
  int Height = 0;
  int Percent = 0;
  bool Smooth = false;  ///< A smooth sweep runs further, for its ramp to leave the matrix.
};

/// A shape in one frame: the steps from 0 to Last, each drawn over those before it.
struct TSweep {
  int Last = 0;
  std::function<void(TCellPen& pen, int step)> Step;
  /// Lets a play draw each step once instead of in every frame. A step must then cover the same
  /// cells at every percent. It does not pay for shapes made of rows.
  bool CarryOver = false;
  /// Says that each step looks the same after half a turn round the cell (Width / 2, Height / 2),
  /// which halves the work and the memory of carrying it over.
  bool Symmetric = false;
};

using TShape = TSweep (*)(TShapeFrame frame);

/// The values that a frame gives to cells.
struct TShades {
  std::uint8_t Uncovered = 0;
  std::vector<std::uint8_t> Steps;  ///< By the last step that covers a cell; rising or falling.
};

/// The opacity of the covered cells with a hard or fading edge.
std::uint8_t FlatOpacity(Edge edge, int percent);

/// The shades of a sweep with the steps from 0 to `last`.
TShades ShadesOf(Edge edge, int last, int percent, bool inverted);

/// Makes every cell opaque if this is the last frame, and says whether it is.
bool FillIfFinished(TFadeGrid grid, int percent);

/// Draws a shape into a matrix of zeros. At 100 percent every cell is opaque.
void Draw(TShape shape, Edge edge, TFadeGrid grid, int percent);

/// Draws what the shape leaves free at 100 - percent, so that it shrinks instead of growing.
void DrawInverted(TShape shape, Edge edge, TFadeGrid grid, int percent);

}  // namespace lumora::pixels
