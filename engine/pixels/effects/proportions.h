#pragma once

#include <algorithm>
#include <cmath>

#include "engine/pixels/effects/edge.h"
#include "engine/pixels/rounding.h"

namespace lumora::pixels {

inline long double DiagonalOf(TShapeFrame frame) {
  const long double width = frame.Width;
  const long double height = frame.Height;
  return std::sqrt(width * width + height * height);
}

/// How far a step takes a shape that has the matrix's proportions: one cell along the longer side.
struct TProportions {
  explicit TProportions(TShapeFrame frame)
      : Longer(std::max(frame.Width, frame.Height)),
        X(static_cast<long double>(frame.Width) / Longer),
        Y(static_cast<long double>(frame.Height) / Longer) {}

  int Across(int step) const { return Round(step * X); }
  int Down(int step) const { return Round(step * Y); }

  int Longer;
  long double X;
  long double Y;
};

}  // namespace lumora::pixels
