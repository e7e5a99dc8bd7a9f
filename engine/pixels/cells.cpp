#include "engine/pixels/cells.h"

#include <algorithm>
#include <cstring>

#include "engine/pixels/kernel_set.h"

namespace lumora::pixels {
namespace {

void ReverseCells(const std::uint8_t* src, std::uint8_t* dst, std::size_t count) {
  std::uint64_t eight = 0;
  for (; count >= sizeof eight; count -= sizeof eight, dst += sizeof eight) {
    std::memcpy(&eight, src + count - sizeof eight, sizeof eight);
    eight = __builtin_bswap64(eight);
    std::memcpy(dst, &eight, sizeof eight);
  }
  std::reverse_copy(src, src + count, dst);
}

template <class Cell>
TCellRows<Cell> BottomUp(Cell* cells, int width, int height) {
  return {cells + std::ptrdiff_t{height - 1} * width, -width};
}

}  // namespace

void TransposeCells(TSourceCells src, TTargetCells dst, int width, int height) {
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) *dst.At(x, y) = *src.At(y, x);
  }
}

void OffsetCells(const std::uint8_t* src, std::uint8_t* dst, int count, int offset) {
  for (int i = 0; i < count; ++i)
    dst[i] = static_cast<std::uint8_t>(std::clamp(src[i] + offset, 0, 255));
}

void RotateCells(const std::uint8_t* src, std::uint8_t* dst, int width, int height,
                 TluRotation rotation) {
  RotateCellRows(src, dst, width, height, rotation, 0, height);
}

void RotateCellRows(const std::uint8_t* src, std::uint8_t* dst, int width, int height,
                    TluRotation rotation, int top, int count) {
  const auto transpose = FastestKernels().TransposeCells;
  const std::size_t cells = static_cast<std::size_t>(width) * count;
  if (rotation == vrRotate90) {
    // Row y of the result is column height - 1 - y of `src`, read from the bottom.
    transpose({src + (height - top - count), height}, BottomUp(dst, width, count), width, count);
  } else if (rotation == vrRotate180) {
    ReverseCells(src + static_cast<std::size_t>(width) * (height - top - count), dst, cells);
  } else if (rotation == vrRotate270) {
    // Row y of the result is column y of `src`, read from the bottom.
    transpose(BottomUp(src, height, width).From(top, 0), {dst, width}, width, count);
  } else {
    std::copy_n(src + static_cast<std::size_t>(width) * top, cells, dst);
  }
}

void RotateMask(const std::uint8_t* src, std::uint8_t* dst, int width, int height,
                TluRotation rotation) {
  if (rotation == vrRotate90) {
    FastestKernels().TransposeCells({src, height}, {dst, width}, width, height);
  } else {
    RotateCells(src, dst, width, height, rotation == vrRotate270 ? vrRotate90 : rotation);
  }
}

}  // namespace lumora::pixels
