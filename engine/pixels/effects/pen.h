#pragma once

#include <algorithm>
#include <cstddef>

#include "engine/pixels/effects/line.h"

namespace lumora::pixels {

/// What a shape is drawn with. Cells outside the matrix are skipped.
class TCellPen {
 public:
  virtual ~TCellPen() = default;

  virtual void Line(int x1, int y1, int x2, int y2) = 0;
};

/// Ink that gives cells one value.
template <class Cell>
struct TSolidInk {
  Cell Value = 0;

  void Put(Cell& cell) const { cell = Value; }
  void Fill(Cell* first, std::ptrdiff_t count) const { std::fill_n(first, count, Value); }
};

/// Draws into a matrix. The loops work on a copy of the ink: a byte that they write could be any
/// member, for all the compiler knows.
template <class Cell, class TInk = TSolidInk<Cell>>
class TMatrixPen final : public TCellPen {
 public:
  TMatrixPen(Cell* cells, int width, int height, TInk ink = {})
      : Ink(ink), FCells(cells), FWidth(width), FHeight(height) {}

  void Line(int x1, int y1, int x2, int y2) override {
    if (y1 == y2) {
      Row(y1, std::min(x1, x2), std::max(x1, x2));
    } else {
      Walk({x1, y1, x2, y2});
    }
  }

  TInk Ink;

 private:
  void Row(int y, int left, int right) {
    left = std::max(left, 0);
    right = std::min(right, FWidth - 1);
    if (y < 0 || y >= FHeight || left > right) return;
    Ink.Fill(FCells + std::ptrdiff_t{y} * FWidth + left, right - left + 1);
  }

  void Walk(const TLine& line) {
    const TSpan inside = line.CellsInside(FWidth, FHeight);
    if (inside.First > inside.Last) return;

    const bool flat = line.X.GetLength() == line.Last;
    const TLineAxis& shorter = flat ? line.Y : line.X;
    const std::ptrdiff_t across = line.X.GetDirection();
    const std::ptrdiff_t down = std::ptrdiff_t{line.Y.GetDirection()} * FWidth;
    const std::ptrdiff_t straight = flat ? across : down;
    const std::int64_t rise = shorter.GetLength();
    const std::int64_t run = line.Last;

    TInk ink = Ink;
    Cell* const cells = FCells;
    std::int64_t index = line.Y.At(inside.First) * FWidth + line.X.At(inside.First);
    std::int64_t remainder = shorter.RemainderAt(inside.First);
    for (std::int64_t cell = inside.First; cell <= inside.Last; ++cell) {
      ink.Put(cells[index]);
      const bool diagonal = remainder >= run - rise;
      remainder += diagonal ? rise - run : rise;
      index += diagonal ? across + down : straight;
    }
    Ink = ink;
  }

  Cell* FCells;
  int FWidth;
  int FHeight;
};

}  // namespace lumora::pixels
