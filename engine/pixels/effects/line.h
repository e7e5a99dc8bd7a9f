#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace lumora::pixels {

/// The whole numbers from First to Last; none if Last is the smaller.
struct TSpan {
  std::int64_t First = 0;
  std::int64_t Last = -1;
};

/// One coordinate of a digital line whose cells are numbered from 0 to `last`. It is known for any
/// cell without walking there, so a line can be clipped first and still have the same cells.
class TLineAxis {
 public:
  TLineAxis(int from, int to, std::int64_t last)
      : FFrom(from), FDirection(to > from ? 1 : -1), FLength(Distance(from, to)), FLast(last) {}

  static std::int64_t Distance(int from, int to) { return std::abs(std::int64_t{to} - from); }

  int GetDirection() const { return FDirection; }
  std::int64_t GetLength() const { return static_cast<std::int64_t>(FLength); }

  /// The coordinate of a cell.
  std::int64_t At(std::int64_t cell) const {
    if (FLength == 0) return FFrom;
    return FFrom + FDirection * static_cast<std::int64_t>(Progress(cell) / FLast);
  }

  /// Grows by the length with each cell; the coordinate moves on when it reaches `last`.
  std::int64_t RemainderAt(std::int64_t cell) const {
    return FLength == 0 ? 0 : static_cast<std::int64_t>(Progress(cell) % FLast);
  }

  /// The cells whose coordinate is between `low` and `high`.
  TSpan CellsWithin(std::int64_t low, std::int64_t high) const {
    const std::int64_t nearest = FDirection > 0 ? low - FFrom : FFrom - high;
    return {FirstCellAt(nearest), FirstCellAt(nearest + high - low + 1) - 1};
  }

 private:
  std::uint64_t Progress(std::int64_t cell) const { return (cell + 1) * FLength - 1; }

  std::int64_t FirstCellAt(std::int64_t distance) const {
    if (distance <= 0) return 0;
    const std::uint64_t cell = distance > GetLength() ? FLast + 1 : distance * FLast / FLength;
    return static_cast<std::int64_t>(cell);
  }

  std::int64_t FFrom;
  int FDirection;
  std::uint64_t FLength;
  std::uint64_t FLast;
};

/// A digital line with both its ends: one cell for each step along its longer side.
struct TLine {
  TLine(int x1, int y1, int x2, int y2)
      : Last(std::max(TLineAxis::Distance(x1, x2), TLineAxis::Distance(y1, y2))),
        X(x1, x2, Last),
        Y(y1, y2, Last) {}

  /// The columns that the line has in a row which it crosses.
  TSpan ColumnsIn(int row) const {
    const TSpan cells = Y.CellsWithin(row, row);
    const std::int64_t a = X.At(cells.First);
    const std::int64_t b = X.At(cells.Last);
    return {std::min(a, b), std::max(a, b)};
  }

  /// The cells that lie in a matrix.
  TSpan CellsInside(int width, int height) const {
    const TSpan across = X.CellsWithin(0, width - 1);
    const TSpan down = Y.CellsWithin(0, height - 1);
    return {std::max(across.First, down.First), std::min(across.Last, down.Last)};
  }

  std::int64_t Last;  ///< The number of the last cell.
  TLineAxis X;
  TLineAxis Y;
};

}  // namespace lumora::pixels
