#include "engine/lu_utils/rects.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/lu_utils/system_points.h"
#include "host/graphics/handles.h"

namespace lumora {
namespace {

TPoint CenteredCorner(const TRect& rect, const TRect& bounds) {
  return {bounds.Left + (bounds.Width() - rect.Width()) / 2,
          bounds.Top + (bounds.Height() - rect.Height()) / 2};
}

TRect MoveCornerTo(TRect& rect, TPoint corner) {
  rect = rect.Moved(corner - rect.TopLeft());
  return rect;
}

/// Scales two opposite margins to `extent` if they do not fit it, and says whether it did.
bool ScaleToFit(int& first, int& second, int extent) {
  // Two huge margins would overflow an int.
  const std::int64_t sum = std::int64_t{first} + second;
  if (extent >= first && extent >= second && extent >= sum) return false;
  // The factor has single precision, and the products extended.
  const float factor = sum == 0 ? 1 : static_cast<float>(static_cast<long double>(extent) / sum);
  for (int* const margin : {&first, &second}) {
    *margin = static_cast<int>(std::llrint(static_cast<long double>(*margin) * factor));
  }
  return true;
}

}  // namespace

TRect RectHCenter(TRect& rect, const TRect& bounds) {
  return MoveCornerTo(rect, {CenteredCorner(rect, bounds).X, bounds.Top});
}

TRect RectVCenter(TRect& rect, const TRect& bounds) {
  return MoveCornerTo(rect, {bounds.Left, CenteredCorner(rect, bounds).Y});
}

TRect RectCenter(TRect& rect, const TRect& bounds) {
  return MoveCornerTo(rect, CenteredCorner(rect, bounds));
}

TRect MarginRect(const TRect& rect, const TRect& margin) {
  auto [left, top, right, bottom] = margin;
  if (!ScaleToFit(left, right, rect.Width())) ScaleToFit(top, bottom, rect.Height());
  return {rect.Left + left, rect.Top + top, rect.Right - right, rect.Bottom - bottom};
}

bool PointInPolygon(TPoint point, std::span<const TPoint> points) {
  if (points.empty()) return false;
  const std::vector<POINT> corners = ToSystemPoints(points);
  const TRegionHandle region(
      CreatePolygonRgn(corners.data(), static_cast<int>(corners.size()), WINDING));
  return region && PtInRegion(region.Get(), point.X, point.Y);
}

}  // namespace lumora
