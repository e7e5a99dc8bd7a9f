#pragma once

#include <cmath>
#include <cstdint>

#include "host/core/geometry.h"

namespace lumora::pixels {

/// a * b / c to the nearest integer with halves away from zero, stopping at the ends of int.
constexpr int MulDiv(int a, int b, int c) { return host::Scaled(a, b, c); }

/// The nearest integer, with halves to the even one.
inline int Round(long double value) { return static_cast<int>(std::llrint(value)); }

}  // namespace lumora::pixels
