#pragma once

#include <cmath>
#include <cstdint>

namespace lumora::pixels {

/// a * b / c for a positive c, to the nearest integer with halves away from zero.
constexpr int MulDiv(int a, int b, int c) {
  const std::int64_t product = std::int64_t{a} * b;
  return static_cast<int>((product + (product < 0 ? -(c / 2) : c / 2)) / c);
}

/// The nearest integer, with halves to the even one.
inline int Round(long double value) { return static_cast<int>(std::llrint(value)); }

}  // namespace lumora::pixels
