/*
 * Paints one image onto another row by row, through a painter that the caller supplies. Stretch
 * clips first and then chooses: equal sizes go to Blit, or to BlitWithin if both views have the
 * same bits, and other sizes go to Resample. For that, MapAxis turns the visible columns and rows
 * into source positions, and Resample gathers the pixels of a row into a line before painting it.
 */
#include "engine/pixels/stretch.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/pixels/rects.h"

namespace lumora::pixels {
namespace {

using host::TRect;

/// A rectangle's extent along one axis.
struct TInterval {
  int Start;
  // 64 bits, since the distance between two int coordinates can exceed an int.
  std::int64_t Length;
};

TInterval Columns(const TRect& rect) { return {rect.Left, WidthOf(rect)}; }
TInterval Rows(const TRect& rect) { return {rect.Top, HeightOf(rect)}; }

/// The position in `src` that each position in `visible`, a part of `dst`, shows.
std::vector<int> MapAxis(TInterval dst, TInterval visible, TInterval src, TSampling sampling) {
  // A single pixel has no second corner to scale to, so it shows the middle: 4 source pixels from
  // 10 on give 10 + 3 / 2 = 11.
  if (dst.Length < 2) return {static_cast<int>(src.Start + (src.Length - 1) / 2)};

  // Single precision decides which pixel a borderline position takes. Volatile keeps the x87 from
  // carrying more.
  const volatile auto single =
      static_cast<float>(static_cast<double>(src.Length - 1) / static_cast<double>(dst.Length - 1));
  const double scale = single;
  const auto last = static_cast<double>(src.Start + src.Length - 1);
  // Counted from the start of the whole `dst`, so clipping does not shift the samples.
  std::int64_t offset = std::int64_t{visible.Start} - dst.Start;

  std::vector<int> map(static_cast<std::size_t>(visible.Length));
  for (int& entry : map) {
    // Three pixels stretched to five give 0, 0.5, 1, 1.5, 2: truncated 0, 0, 1, 1, 2 and rounded
    // 0, 0, 1, 2, 2. The minimum matters where the scale was rounded up and would pass the last
    // pixel.
    const double position = std::min(src.Start + static_cast<double>(offset++) * scale, last);
    entry = static_cast<int>(sampling == TSampling::Truncate ? position : std::rint(position));
  }
  return map;
}

void Resample(TImageView dst, TImageView src, std::span<const int> columns,
              std::span<const int> rows, TRowPainter paint) {
  std::vector<TluColor> line(columns.size());
  for (int y = 0; y < dst.Height; ++y) {
    if (y == 0 || rows[y] != rows[y - 1]) {
      const TluColor* const row = src.Row(rows[y]).data();
      std::ranges::transform(columns, line.begin(), [row](int x) { return row[x]; });
    }
    paint(line.data(), dst.Row(y).data(), dst.Width);
  }
}

/// Blit between two parts of one image, `down` rows apart, that reads each pixel before it changes.
void BlitWithin(TImageView dst, TImageView src, int down, TRowPainter paint) {
  std::vector<TluColor> line;
  for (int step = 0; step < dst.Height; ++step) {
    // When moving down by 1, row 2 must take row 1 before row 1 is overwritten, so the rows go
    // bottom up.
    const int y = down > 0 ? dst.Height - 1 - step : step;
    // Within one row the parts can overlap sideways, so the painter reads a copy.
    if (down == 0) line.assign(src.Row(y).begin(), src.Row(y).end());
    paint(down == 0 ? line.data() : src.Row(y).data(), dst.Row(y).data(), dst.Width);
  }
}

}  // namespace

void Blit(TImageView dst, TImageView src, TRowPainter paint) {
  if (dst.IsEmpty()) return;
  for (int y = 0; y < dst.Height; ++y) paint(src.Row(y).data(), dst.Row(y).data(), dst.Width);
}

void Stretch(TImageView dst, const TRect& dstRect, const TRect& dstClip, TImageView src,
             const TRect& srcRect, TSampling sampling, TRowPainter paint) {
  const TRect visible = dstRect.Intersected(dstClip).Intersected(RectOf(dst));
  if (visible.IsEmpty() || srcRect.IsEmpty() || srcRect.Intersected(RectOf(src)) != srcRect) return;

  const TImageView target = Cropped(dst, visible);
  if (WidthOf(dstRect) == srcRect.Width() && HeightOf(dstRect) == srcRect.Height()) {
    const host::TPoint from = srcRect.TopLeft() + (visible.TopLeft() - dstRect.TopLeft());
    const TImageView part = src.Part(from.X, from.Y, target.Width, target.Height);
    if (dst.Bits == src.Bits) {
      BlitWithin(target, part, visible.Top - from.Y, paint);
    } else {
      Blit(target, part, paint);
    }
  } else {
    Resample(target, src, MapAxis(Columns(dstRect), Columns(visible), Columns(srcRect), sampling),
             MapAxis(Rows(dstRect), Rows(visible), Rows(srcRect), sampling), paint);
  }
}

}  // namespace lumora::pixels
