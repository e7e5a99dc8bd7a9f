#pragma once

// MaskedBlend of engine/pixels/kernels.h and the kernels of engine/pixels/cells.h.

#include <immintrin.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "engine/pixels/cells.h"
#include "engine/pixels/vector/row_kernels.h"

namespace lumora::pixels::LU_INSTRUCTION_SET {

/// The number of cells that LoadCells takes.
inline constexpr int CellLanes = sizeof(__m128i);

inline __m128i LoadCells(const std::uint8_t* from) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
}
inline void StoreCells(std::uint8_t* to, __m128i cells) {
  _mm_storeu_si128(reinterpret_cast<__m128i*>(to), cells);
}

/// Black pixels that have the next cells for their alphas.
inline TPixels LoadAlphas(const std::uint8_t* cells) {
#ifdef __AVX2__
  return TPixels(_mm256_cvtepu8_epi32(_mm_loadu_si64(cells))) << 24;
#else
  const __m128i zero = _mm_setzero_si128();
  return TPixels(_mm_unpacklo_epi16(zero, _mm_unpacklo_epi8(zero, _mm_loadu_si32(cells))));
#endif
}

inline bool IsZero(TPixels pixels) {
#ifdef __AVX2__
  return _mm256_testz_si256(__m256i(pixels), __m256i(pixels));
#else
  return _mm_movemask_epi8(__m128i(pixels == 0)) == 0xFFFF;
#endif
}

/// MaskedBlend looks for a short cut once in so many pixels.
inline constexpr int RunLength = 2 * CellLanes;

inline bool RunIsAll(const std::uint8_t* mask, std::uint8_t value) {
  const __m128i values = _mm_set1_epi8(static_cast<char>(value));
  return _mm_movemask_epi8(_mm_cmpeq_epi8(LoadCells(mask), values) &
                           _mm_cmpeq_epi8(LoadCells(mask + CellLanes), values)) == 0xFFFF;
}

/// Whether `bits(pixels)` is zero all along a run.
bool RunHasNo(const TluColor* run, auto bits) {
  TPixels found{};
#pragma GCC unroll 8
  for (int i = 0; i < RunLength; i += Lanes) found |= bits(Load(run + i));
  return IsZero(found);
}

/// The picture that shows alone in a run, or null where the run is to be blended. Where the mask is
/// all 0 that is `under`, if `over` is invisible there already, as it is in most of a frame. Where
/// it is all 255 that is `over`, made opaque unless it has the key colour: an opaque pixel is
/// copied, so `under` is not read there, and a boundary that moves along the rows costs no
/// scattered reads.
inline const TluColor* SettledRun(const std::uint8_t* mask, TluColor* over, const TluColor* under) {
  const auto visible = [](TPixels p) { return p & AlphaMask; };
  const auto keyed = [](TPixels p) { return HasColor(p, luTransparent); };
  const auto seeThrough = [&](TPixels p) { return (~p | keyed(p)) & AlphaMask; };
  if (RunIsAll(mask, 0)) return RunHasNo(over, visible) ? under : nullptr;
  if (!RunIsAll(mask, 255)) return nullptr;
  if (RunHasNo(over, seeThrough)) return over;
  if (!RunHasNo(over, keyed)) return nullptr;
  ChangeRow(over, RunLength, [](TPixels p) { return p | AlphaMask; });
  return over;
}

[[gnu::flatten]] inline void MaskedBlend(const std::uint8_t* mask, TluColor* over,
                                         const TluColor* under, TluColor* result, int count) {
  for (; count >= RunLength; count -= RunLength) {
    if (const TluColor* shown = SettledRun(mask, over, under)) {
#pragma GCC unroll 8
      for (int i = 0; i < RunLength; i += Lanes) Store(result + i, Load(shown + i));
    } else {
#pragma GCC unroll 8
      for (int i = 0; i < RunLength; i += Lanes) {
        const TPixels below = Load(under + i);
        TPixels above = Load(over + i) & ~AlphaMask;
        above |= LoadAlphas(mask + i) & ~HasColor(above, luTransparent);
        Store(over + i, above);
        Store(result + i, Blend(above, below));
      }
    }
    mask += RunLength, over += RunLength, under += RunLength, result += RunLength;
  }
  pixels::MaskedBlend(mask, over, under, result, count);
}

/// The four perfect shuffles of the rows of CellLanes x CellLanes squares that transpose them: each
/// 16-byte lane of the registers holds a row of one square.
template <class TRegister>
void ShuffleSquares(TRegister (&rows)[CellLanes], auto low, auto high) {
  constexpr int Half = CellLanes / 2;
  TRegister other[CellLanes];
  TRegister* from = rows;
  TRegister* to = other;
#pragma GCC unroll 4
  for (int pass = 0; pass < 4; ++pass) {
#pragma GCC unroll 8
    for (int y = 0; y < Half; ++y) {
      to[2 * y] = low(from[y], from[y + Half]);
      to[2 * y + 1] = high(from[y], from[y + Half]);
    }
    std::swap(from, to);
  }
}

/// Transposes a square of CellLanes cells a side.
inline void TransposeSquare(TSourceCells src, TTargetCells dst) {
  __m128i rows[CellLanes];
#pragma GCC unroll 16
  for (int y = 0; y < CellLanes; ++y) rows[y] = LoadCells(src.At(0, y));
  ShuffleSquares(
      rows, [](__m128i a, __m128i b) { return _mm_unpacklo_epi8(a, b); },
      [](__m128i a, __m128i b) { return _mm_unpackhi_epi8(a, b); });
#pragma GCC unroll 16
  for (int y = 0; y < CellLanes; ++y) StoreCells(dst.At(0, y), rows[y]);
}

/// The height in `dst` of the block that TransposeCellBlock transposes.
inline constexpr int BlockHeight = sizeof(TPixels);

/// Transposes CellLanes columns of BlockHeight cells: with AVX2, two squares at once, which lie
/// side by side in `src` and one below the other in `dst`.
inline void TransposeCellBlock(TSourceCells src, TTargetCells dst) {
#ifdef __AVX2__
  __m256i rows[CellLanes];
#pragma GCC unroll 16
  for (int y = 0; y < CellLanes; ++y)
    rows[y] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src.At(0, y)));
  ShuffleSquares(
      rows, [](__m256i a, __m256i b) { return _mm256_unpacklo_epi8(a, b); },
      [](__m256i a, __m256i b) { return _mm256_unpackhi_epi8(a, b); });
#pragma GCC unroll 16
  for (int y = 0; y < CellLanes; ++y) {
    StoreCells(dst.At(0, y), _mm256_castsi256_si128(rows[y]));
    StoreCells(dst.At(0, y + CellLanes), _mm256_extracti128_si256(rows[y], 1));
  }
#else
  TransposeSquare(src, dst);
#endif
}

/// Transposes with `block`, which takes CellLanes columns of `blockHeight` cells.
void TransposeBlocks(TSourceCells src, TTargetCells dst, int width, int height, int blockHeight,
                     auto block) {
  // A band of `dst` takes whole cache lines from the rows of `src`, which lie too far apart for the
  // processor to fetch ahead. The last block of a row or column overlaps the one before it.
  constexpr int BandHeight = 4 * CellLanes;
  for (int band = 0; band < height; band += BandHeight) {
    const int bottom = std::min(band + BandHeight, height);
    for (int left = 0; left < width; left += CellLanes) {
      const int x = std::min(left, width - CellLanes);
      for (int next = x + CellLanes; next < std::min(x + 2 * CellLanes, width); ++next) {
        for (const int y : {band, bottom - 1}) __builtin_prefetch(src.At(y, next));
      }
      for (int top = band; top < bottom; top += blockHeight) {
        const int y = std::min(top, height - blockHeight);
        block(src.From(y, x), dst.From(x, y));
      }
    }
  }
}

[[gnu::flatten]] inline void TransposeCells(TSourceCells src, TTargetCells dst, int width,
                                            int height) {
  if (width < CellLanes || height < CellLanes) {
    pixels::TransposeCells(src, dst, width, height);
  } else if (height < BlockHeight) {
    TransposeBlocks(src, dst, width, height, CellLanes, TransposeSquare);
  } else {
    TransposeBlocks(src, dst, width, height, BlockHeight, TransposeCellBlock);
  }
}

[[gnu::flatten]] inline void OffsetCells(const std::uint8_t* src, std::uint8_t* dst, int count,
                                         int offset) {
  const __m128i up = _mm_set1_epi8(static_cast<char>(std::max(offset, 0)));
  const __m128i down = _mm_set1_epi8(static_cast<char>(std::max(-offset, 0)));
  for (; count >= CellLanes; count -= CellLanes, src += CellLanes, dst += CellLanes)
    StoreCells(dst, _mm_subs_epu8(_mm_adds_epu8(LoadCells(src), up), down));
  pixels::OffsetCells(src, dst, count, offset);
}

}  // namespace lumora::pixels::LU_INSTRUCTION_SET
