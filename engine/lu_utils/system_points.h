#pragma once

#include <span>
#include <vector>

#include "host/core/win32.h"

namespace lumora {

/// The corners of a polygon as the system takes them.
inline std::vector<POINT> ToSystemPoints(std::span<const TPoint> points) {
  std::vector<POINT> corners;
  corners.reserve(points.size());
  for (const TPoint point : points) corners.push_back(ToSystem(point));
  return corners;
}

}  // namespace lumora
