#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "host/core/event.h"
#include "host/core/geometry.h"

namespace lumora::host {

/// No position or size of a control goes beyond this: windows have 16-bit coordinates.
inline constexpr int MaxCoordinate = 32767;

/// A size of a control, each length stopping at 0 and at MaxCoordinate.
constexpr TSize ControlSize(std::int64_t width, std::int64_t height) {
  const auto length = [](std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, MaxCoordinate));
  };
  return {length(width), length(height)};
}

/// Four lengths in pixels that belong to a control, each kept between 0 and MaxCoordinate.
class LU_HOST_API TMeasures : public TPersistent {
 public:
  TNotifyEvent OnChange;

  /// Multiplies the lengths by m / d, without firing OnChange.
  void Scale(int m, int d);

 protected:
  int Get(int index) const { return FLengths.at(index); }
  void Set(int index, int length);

 private:
  std::array<int, 4> FLengths{};
};

/// The limits of a control's size; 0 means none, and a minimum wins over a maximum.
class LU_HOST_API TSizeConstraints : public TMeasures {
  LU_CLASS
 public:
  int GetMinWidth() const { return Get(0); }
  void SetMinWidth(int width) { Set(0, width); }
  int GetMinHeight() const { return Get(1); }
  void SetMinHeight(int height) { Set(1, height); }
  int GetMaxWidth() const { return Get(2); }
  void SetMaxWidth(int width) { Set(2, width); }
  int GetMaxHeight() const { return Get(3); }
  void SetMaxHeight(int height) { Set(3, height); }

  /// The allowed size that is nearest to `size`.
  TSize Constrain(TSize size) const;
};

/// The space that a container keeps free around its aligned children.
class LU_HOST_API TPadding : public TMeasures {
  LU_CLASS
 public:
  int GetLeft() const { return Get(0); }
  void SetLeft(int left) { Set(0, left); }
  int GetTop() const { return Get(1); }
  void SetTop(int top) { Set(1, top); }
  int GetRight() const { return Get(2); }
  void SetRight(int right) { Set(2, right); }
  int GetBottom() const { return Get(3); }
  void SetBottom(int bottom) { Set(3, bottom); }

  /// `area` without the padding.
  TRect Shrink(const TRect& area) const;
};

}  // namespace lumora::host
