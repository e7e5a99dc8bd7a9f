#include "engine/pixels/effects/rings.h"

#include <algorithm>
#include <cmath>
#include <vector>

// The midpoint circle of radius r holds the cell x columns and y rows from its centre if
//   x² + y² - max(x, y) < r² <= x² + y² + max(x, y),
// and FadeMatrixCircle thickens it by the cell at x + 1.

namespace lumora::pixels {
namespace {

std::int64_t Square(std::int64_t value) { return value * value; }
std::int64_t FloorRoot(std::int64_t value) { return static_cast<int>(std::sqrt(value)); }

/// How many x from 0 upward have x² + y² + sign * max(x, y) < radius².
int CountColumns(int radius, int y, int sign) {
  const std::int64_t room = Square(radius) - Square(y);
  const std::int64_t flatRoom = room - sign * std::int64_t{y};
  if (flatRoom <= 0) return 0;
  if (flatRoom <= Square(y)) return static_cast<int>(FloorRoot(flatRoom - 1) + 1);
  const std::int64_t x = FloorRoot(room) + (sign < 0 ? 1 : 0);
  return static_cast<int>(x * (x + sign) < room ? x + 1 : x);
}

/// The first column of row y that a circle of at least this radius passes through.
int InnerColumn(int radius, int y) { return CountColumns(radius, y, 1); }

/// The first column of row y that lies outside the circle.
int OuterColumn(int radius, int y) {
  if (y > radius) return 0;
  return std::max(CountColumns(radius, y, -1), 1) + 1;
}

/// Fills the cells that are at least `from` and less than `to` columns from the centre.
void FillBothSides(const TRings& rings, std::uint8_t* row, int from, int to, std::uint8_t value) {
  const int right = std::min(to, rings.Grid.Width - rings.X);
  const int left = std::min(to, rings.X + 1);
  if (from < right) std::fill(row + rings.X + from, row + rings.X + right, value);
  if (from < left) std::fill(row + rings.X + 1 - left, row + rings.X + 1 - from, value);
}

/// Calls paint(row, distance from the centre), once for two rows that mirror each other.
template <class Paint>
void PaintRows(const TRings& rings, Paint paint) {
  const TFadeGrid& grid = rings.Grid;
  if (grid.Width <= 0) return;
  const auto row = [&](int y) { return grid.Matrix.Cells + std::ptrdiff_t{y} * grid.Width; };
  for (int y = 0; y < grid.Height; ++y) {
    const int mirror = 2 * rings.Y - y;
    if (mirror >= 0 && mirror < y) {
      std::copy_n(row(mirror), grid.Width, row(y));
    } else {
      paint(row(y), std::abs(y - rings.Y));
    }
  }
}

}  // namespace

void TRings::Fill(int inner, int outer, std::uint8_t value) const {
  PaintRows(*this, [&](std::uint8_t* row, int y) {
    FillBothSides(*this, row, InnerColumn(inner, y), OuterColumn(outer, y), value);
  });
}

void TRings::Shade(std::span<const std::uint8_t> values) const {
  // A soft edge has some hundred shades, however wide it is.
  std::vector<int> changes;
  for (std::size_t radius = 1; radius < values.size(); ++radius) {
    if (values[radius] != values[radius - 1]) changes.push_back(static_cast<int>(radius));
  }
  const int columns = std::max(X + 1, Grid.Width - X);
  PaintRows(*this, [&](std::uint8_t* row, int y) {
    int from = 0;
    for (auto change = std::ranges::upper_bound(changes, y);
         change != changes.end() && from < columns; ++change) {
      const int to = InnerColumn(*change, y);
      FillBothSides(*this, row, from, to, values[*change - 1]);
      from = to;
    }
    FillBothSides(*this, row, from, columns, values.back());
  });
}

}  // namespace lumora::pixels
