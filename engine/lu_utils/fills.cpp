#include "engine/lu_utils/fills.h"

#include <cmath>

#include "engine/lu_bitmap/bitmap.h"
#include "engine/lu_bitmap/colors.h"
#include "engine/lu_utils/shapes.h"
#include "engine/lu_utils/system_points.h"
#include "host/graphics/bitmap.h"

namespace lumora {
namespace {

constexpr int MaxBands = 255;
constexpr int RingSteps = 50;

/// The colour that lies `step` of `steps` along the way.
TColor ColorBetween(COLORREF from, COLORREF to, int step, int steps) {
  const auto channel = [&](int first, int last) {
    const long double distance = step * (last - first) * 255;
    return static_cast<std::uint8_t>(std::lrint((distance / steps + first * 255) / 255));
  };
  return RGBToColor(channel(GetRValue(from), GetRValue(to)),
                    channel(GetGValue(from), GetGValue(to)),
                    channel(GetBValue(from), GetBValue(to)));
}

int PercentOf(int extent, int percent) {
  return static_cast<int>(std::lrint(static_cast<long double>(extent) * percent / 100));
}

TBrushHandle CheckerBrush(TColor odd, TColor even) {
  constexpr int Side = 8;
  TBitmap pattern(Side, Side);
  for (int y = 0; y < Side; ++y) {
    for (int x = 0; x < Side; ++x) pattern.GetCanvas().SetPixel(x, y, (x + y) % 2 ? odd : even);
  }
  TBrushHandle brush(CreatePatternBrush(pattern.GetHandle()));
  CheckGdiHandle(brush.Get());
  return brush;
}

/// A canvas has no pattern brush, so `fill` draws on its context.
template <class Fill>
void FillWithChecker(TCanvas& canvas, TColor odd, TColor even, Fill fill) {
  const TBrushHandle brush = CheckerBrush(odd, even);
  HDC dc = canvas.GetHandle();
  const TSelectedObject selected(dc, brush.Get());
  fill(dc);
}

}  // namespace

void FillGradientRect(TCanvas& canvas, const TRect& rect, TColor from, TColor to, bool vertical) {
  if (rect.IsEmpty()) return;
  const int extent = vertical ? rect.Height() : rect.Width();
  const int bands = std::min(extent, MaxBands);
  const COLORREF first = ColorToRGB(from);
  const COLORREF last = ColorToRGB(to);
  for (int i = 0; i < bands; ++i) {
    const int start = Scaled(i, extent, bands);
    const int thickness = Scaled(i + 1, extent, bands) - start;
    const TRect band = vertical ? Bounds(rect.Left, rect.Top + start, rect.Width(), thickness)
                                : Bounds(rect.Left + start, rect.Top, thickness, rect.Height());
    FillRect(canvas, band, ColorBetween(first, last, i, bands));
  }
}

void FillRadialGradientRect(TCanvas& canvas, const TRect& rect, TColor from, TColor to,
                            TPoint center) {
  if (rect.IsEmpty()) return;
  // Graphic controls share their parent's context, whose origin and clipping must stay in force.
  HDC dc = canvas.GetHandle();
  const TSavedDC saved(dc);
  IntersectClipRect(dc, rect.Left, rect.Top, rect.Right, rect.Bottom);

  const int size = std::max(rect.Width(), rect.Height());
  const TRect middle = Bounds(rect.Left + PercentOf(rect.Width(), center.X),
                              rect.Top + PercentOf(rect.Height(), center.Y), 0, 0);
  for (int i = RingSteps; i >= 0; --i) {
    const int radius = Scaled(i + 1, size, RingSteps);
    FillEllipse(canvas, middle.Inflated(radius, radius),
                ColorBetween(static_cast<COLORREF>(from), static_cast<COLORREF>(to), i, RingSteps));
  }
}

void FillHalftoneRect(TCanvas& canvas, const TRect& rect, TColor odd, TColor even) {
  const TRect area{std::max(rect.Left, 0), std::max(rect.Top, 0), rect.Right, rect.Bottom};
  if (area.IsEmpty()) return;
  FillWithChecker(canvas, odd, even, [&](HDC dc) {
    PatBlt(dc, area.Left, area.Top, area.Width(), area.Height(), PATCOPY);
  });
}

void FillHalftonePolygon(TCanvas& canvas, std::span<const TPoint> points, TColor odd, TColor even) {
  canvas.GetPen().SetStyle(psClear);
  const std::vector<POINT> corners = ToSystemPoints(points);
  FillWithChecker(canvas, odd, even,
                  [&](HDC dc) { Polygon(dc, corners.data(), static_cast<int>(corners.size())); });
}

TBrushHandle CreateHalftoneBrush(TColor color) { return CheckerBrush(clBtnFace, color); }

void FillAlphaRect(TCanvas& canvas, const TRect& rect, TColor color, int alpha) {
  if (rect.IsEmpty()) return;
  TluBitmap veil(rect.Width(), rect.Height());
  veil.Clear(luColor(color, static_cast<std::uint8_t>(alpha)));
  veil.SetAlphaBlend(true);
  veil.Draw(canvas, rect.Left, rect.Top);
}

}  // namespace lumora
