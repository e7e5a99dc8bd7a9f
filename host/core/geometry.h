#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace lumora::host {

struct TPoint {
  int X = 0;
  int Y = 0;

  friend constexpr bool operator==(TPoint, TPoint) = default;
  friend constexpr TPoint operator+(TPoint a, TPoint b) { return {a.X + b.X, a.Y + b.Y}; }
  friend constexpr TPoint operator-(TPoint a, TPoint b) { return {a.X - b.X, a.Y - b.Y}; }
  constexpr TPoint operator-() const { return {-X, -Y}; }
};

struct TSize {
  int Width = 0;
  int Height = 0;

  friend constexpr bool operator==(TSize, TSize) = default;
};

/// A rectangle whose right and bottom edges are exclusive.
struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;

  friend constexpr bool operator==(const TRect&, const TRect&) = default;

  constexpr int Width() const { return Right - Left; }
  constexpr int Height() const { return Bottom - Top; }
  constexpr TSize Size() const { return {Width(), Height()}; }
  constexpr TPoint TopLeft() const { return {Left, Top}; }
  constexpr bool IsEmpty() const { return Right <= Left || Bottom <= Top; }

  constexpr bool Contains(TPoint point) const {
    return point.X >= Left && point.X < Right && point.Y >= Top && point.Y < Bottom;
  }
  constexpr bool Intersects(const TRect& other) const { return !Intersected(other).IsEmpty(); }

  [[nodiscard]] constexpr TRect Moved(TPoint by) const {
    return {Left + by.X, Top + by.Y, Right + by.X, Bottom + by.Y};
  }
  [[nodiscard]] constexpr TRect Inflated(int dx, int dy) const {
    return {Left - dx, Top - dy, Right + dx, Bottom + dy};
  }
  /// The common part; all zero when there is none.
  [[nodiscard]] constexpr TRect Intersected(const TRect& other) const {
    const TRect common{std::max(Left, other.Left), std::max(Top, other.Top),
                       std::min(Right, other.Right), std::min(Bottom, other.Bottom)};
    return common.IsEmpty() ? TRect{} : common;
  }
};

/// The rectangle with the given corner and size.
constexpr TRect Bounds(int left, int top, int width, int height) {
  return {left, top, left + width, top + height};
}

/// `value`, or the end of the range of int that it lies beyond.
constexpr int Saturated(std::int64_t value) {
  using TLimits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(value, TLimits::min(), TLimits::max()));
}

/// value × m / d to the nearest integer, halves away from zero, as the system's MulDiv; exact for
/// any int, where MulDiv answers -1 to a result beyond int. `d` is not 0.
constexpr std::int64_t ScaledExactly(int value, int m, int d) {
  const std::int64_t product = std::int64_t{value} * m;
  // Division cuts toward zero, so half the divisor added away from zero rounds halves away.
  return ((product < 0) == (d < 0) ? product + d / 2 : product - d / 2) / d;
}

/// A length or place scaled by m / d. A result beyond int stops at its end, never taking the value
/// of an error; one that did not stop there comes back when scaled by d / m, for m >= d.
constexpr int Scaled(int value, int m, int d) { return Saturated(ScaledExactly(value, m, d)); }

}  // namespace lumora::host
