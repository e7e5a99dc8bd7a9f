#include "engine/pixels/slide_frame.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/pixels/kernel_set.h"
#include "engine/pixels/rects.h"
#include "engine/pixels/slide_runs.h"

namespace lumora::pixels {
namespace {

using host::TPoint;
using host::TRect;

/// A rectangle of cells or of pixels, all of which show what lies `Shift` away from them.
struct TBlock {
  TRect Area;
  TPoint Shift;
};

/// The `count` cells from (x, y) on in the effect's matrix, the first of which is `first`.
TBlock RunAt(int x, int y, int count, TluPointSlide first) {
  return {{x, y, x + count, y + 1}, {first.X - x, first.Y - y}};
}

/// Where a block of the effect's matrix lies after the rotation.
TBlock Turned(const TBlock& block, const TSlideMatrix& matrix) {
  const auto& [area, shift] = block;
  const int w = matrix.Width;
  const int h = matrix.Height;
  switch (matrix.Rotation) {
    case vrRotate90:
      return {{w - area.Bottom, area.Left, w - area.Top, area.Right}, {-shift.Y, shift.X}};
    case vrRotate180:
      return {{w - area.Right, h - area.Bottom, w - area.Left, h - area.Top}, {-shift.X, -shift.Y}};
    case vrRotate270:
      return {{area.Top, h - area.Right, area.Bottom, h - area.Left}, {shift.Y, -shift.X}};
    default: return block;
  }
}

/// Which cell of the effect's matrix the rotation brings to (x, y).
TPoint Unturned(int x, int y, const TSlideMatrix& matrix) {
  switch (matrix.Rotation) {
    case vrRotate90: return {y, matrix.Width - 1 - x};
    case vrRotate180: return {matrix.Width - 1 - x, matrix.Height - 1 - y};
    case vrRotate270: return {matrix.Height - 1 - y, x};
    default: return {x, y};
  }
}

/// The pixels of a block of the effect's matrix, in a tile at the origin and without the overlap.
TBlock InPixels(const TBlock& cells, const TSlideMatrix& matrix) {
  const auto [area, shift] = Turned(cells, matrix);
  const int r = matrix.Resolution;
  return {{area.Left * r, area.Top * r, area.Right * r, area.Bottom * r},
          {shift.X * r, shift.Y * r}};
}

/// One showing of the matrix.
struct TTile {
  TPoint Origin;
  /// Where pixels may come from, and where they may go.
  TRect Sources;
  TRect Targets;

  /// The part of a block that can be painted, in the images' coordinates.
  TRect Place(const TRect& area, TPoint shift) const {
    const TRect reachable = Sources.Moved({-shift.X, -shift.Y});
    return area.Moved(Origin).Intersected(Targets).Intersected(reachable);
  }
};

void ForEachSlideTile(int tileCount, TImageView dest, TImageView result, auto visit) {
  const int width = result.Width / tileCount + 1;
  const int height = result.Height / tileCount + 1;
  const TRect targets = RectOf(dest).Intersected(RectOf(result));
  for (int column = 0; column < tileCount; ++column) {
    for (int row = 0; row < tileCount; ++row) {
      const TPoint origin{column * width, row * height};
      const TRect sources = TRect{0, 0, width + 1, height + 1}.Moved(origin);
      visit(TTile{origin, sources.Intersected(RectOf(dest)), targets});
    }
  }
}

// Any matrix, a cell at a time.

void PaintCell(const TRect& area, TPoint shift, std::uint8_t alpha, TImageView dest,
               TImageView result, TPixelBlender blend) {
  for (int y = area.Top; y < area.Bottom; ++y) {
    for (int x = area.Left; x < area.Right; ++x) {
      TluColor& from = dest.Row(y + shift.Y)[x + shift.X];
      TluColor& to = result.Row(y)[x];
      if (AlphaOf(from) == 0) continue;
      if (alpha == 255) {
        to = from;
      } else {
        from = WithAlpha(from, alpha);
        to = blend(from, to);
      }
    }
  }
}

void PaintCells(const TSlideMatrix& matrix, const TTile& tile, TImageView dest, TImageView result,
                TPixelBlender blend) {
  for (int x = 0; x < matrix.Width; ++x) {
    for (int y = 0; y < matrix.Height; ++y) {
      const TPoint at = Unturned(x, y, matrix);
      const TluPointSlide cell = matrix.Cells[std::ptrdiff_t{at.Y} * matrix.GetColumns() + at.X];
      if (cell.Alpha == 0) continue;
      const auto [area, shift] = InPixels(RunAt(at.X, at.Y, 1, cell), matrix);
      const TRect square{area.Left, area.Top, area.Right + 1, area.Bottom + 1};
      PaintCell(tile.Place(square, shift), shift, cell.Alpha, dest, result, blend);
    }
  }
}

// A matrix that consists of a few opaque blocks, a block at a time.

/// Adds a run, to the last block if it continues that downwards.
void AddRun(std::vector<TBlock>& blocks, const TBlock& run) {
  if (!blocks.empty()) {
    TRect& last = blocks.back().Area;
    if (blocks.back().Shift == run.Shift && last.Bottom == run.Area.Top &&
        last.Left == run.Area.Left && last.Right == run.Area.Right) {
      last.Bottom = run.Area.Bottom;
      return;
    }
  }
  blocks.push_back(run);
}

/// The blocks in pixels; nothing if a cell is translucent, or they are too many to be worth it.
std::optional<std::vector<TBlock>> FindBlocks(const TSlideMatrix& matrix) {
  constexpr std::size_t MaxBlocks = 1 << 16;
  const int columns = matrix.GetColumns();
  std::vector<TBlock> blocks;
  for (int y = 0; y < matrix.GetRows(); ++y) {
    const auto row = matrix.Cells.subspan(static_cast<std::size_t>(y) * columns, columns);
    for (int x = CountHidden(row); x < columns; x += CountHidden(row.subspan(x))) {
      if (row[x].Alpha != 255 || blocks.size() == MaxBlocks) return std::nullopt;
      const int count = CountRun(row.subspan(x));
      AddRun(blocks, RunAt(x, y, count, row[x]));
      x += count;
    }
  }
  for (TBlock& block : blocks) block = InPixels(block, matrix);
  return blocks;
}

/// Copies the visible pixels of areas that do not overlap, in the order that suits the cache.
class TBlockCopier {
 public:
  TBlockCopier(TImageView dest, TImageView result) : FDest(dest), FResult(result) {}

  /// Copies the area now or at the next Flush.
  void Add(const TRect& area, TPoint shift) {
    if (area.IsEmpty()) return;
    if (area.Width() < MinRowLength && area.Height() > area.Width()) {
      for (int x = area.Left; x < area.Right; ++x)
        FColumns.push_back({{shift.Y * FDest.Stride + shift.X + x, x}, area.Top, area.Bottom});
      return;
    }
    for (int y = area.Top; y < area.Bottom; ++y)
      FCopyRow(&FDest.Row(y + shift.Y)[area.Left + shift.X], &FResult.Row(y)[area.Left],
               area.Width());
  }

  /// Copies the columns side by side, a band of rows at a time.
  void Flush() {
    if (FColumns.empty()) return;
    // Memory is read faster forwards, and a rotation may have turned the order round.
    if (FColumns.front().Move.To > FColumns.back().Move.To) std::ranges::reverse(FColumns);
    const int top = std::ranges::min(FColumns, {}, &TColumn::Top).Top;
    const int bottom = std::ranges::max(FColumns, {}, &TColumn::Bottom).Bottom;
    for (int y = top; y < bottom; y += BandHeight) CopyBand(y, std::min(y + BandHeight, bottom));
    FColumns.clear();
  }

 private:
  static constexpr int MinRowLength = 8;
  static constexpr int BandHeight = 32;

  /// Where a column's pixel comes from and goes to, counted from the start of a row.
  struct TMove {
    std::ptrdiff_t From;
    std::ptrdiff_t To;
  };
  struct TColumn {
    TMove Move;
    int Top;
    int Bottom;
  };

  void CopyBand(int top, int bottom) {
    FCrossing.clear();
    for (const TColumn& column : FColumns) {
      if (column.Top <= top && column.Bottom >= bottom) {
        FCrossing.push_back(column.Move);
      } else {
        CopyRows({&column.Move, 1}, std::max(top, column.Top), std::min(bottom, column.Bottom));
      }
    }
    CopyRows(FCrossing, top, bottom);
  }

  void CopyRows(std::span<const TMove> moves, int top, int bottom) const {
    for (int y = top; y < bottom; ++y) {
      const TluColor* const from = FDest.Row(y).data();
      TluColor* const to = FResult.Row(y).data();
#pragma GCC unroll 4
      for (const TMove& move : moves) {
        const TluColor pixel = from[move.From];
        if (AlphaOf(pixel) != 0) [[likely]]
          to[move.To] = pixel;
      }
    }
  }

  TImageView FDest;
  TImageView FResult;
  decltype(TKernelSet::LineVisible) FCopyRow = FastestKernels().LineVisible;
  std::vector<TColumn> FColumns;
  /// The columns that cross the whole of the current band.
  std::vector<TMove> FCrossing;
};

/// Up to four cells paint a pixel: with the corner, the right edge and the bottom edge by which
/// they overlap their neighbours, and with their body, in that order. Inside a block they all paint
/// the same, so it is enough to paint those four parts of the blocks in that order.
void PaintBlocks(std::span<const TBlock> blocks, const TTile& tile, TBlockCopier& copier) {
  for (const bool atRight : {true, false}) {
    for (const bool atBottom : {true, false}) {
      for (const auto& [area, shift] : blocks) {
        const TRect part{atRight ? area.Right : area.Left, atBottom ? area.Bottom : area.Top,
                         area.Right + (atRight ? 1 : 0), area.Bottom + (atBottom ? 1 : 0)};
        copier.Add(tile.Place(part, shift), shift);
      }
      copier.Flush();
    }
  }
}

}  // namespace

void DrawSlide(const TSlideMatrix& matrix, TImageView dest, TImageView result,
               TPixelBlender blend) {
  const auto blocks = FindBlocks(matrix);
  TBlockCopier copier(dest, result);
  ForEachSlideTile(matrix.TileCount, dest, result, [&](const TTile& tile) {
    if (blocks) {
      PaintBlocks(*blocks, tile, copier);
    } else {
      PaintCells(matrix, tile, dest, result, blend);
    }
  });
}

}  // namespace lumora::pixels
