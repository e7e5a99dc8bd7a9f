/*
 * Finds out how drawing can reach the pixels behind a device context. TPixelMapping reduces the
 * context's origins and clipping to offsets and pixel rectangles, while GetBitsFromDC gives the
 * memory of the selected section and the order of its rows. DrawThroughBuffer needs neither, since
 * it composes in a temporary bitmap and lets the system copy both ways.
 */
#include "engine/lu_bitmap/device_context.h"

#include <cstdlib>

#include "engine/lu_bitmap/bitmap.h"

namespace lumora {
namespace {

TRegionHandle EmptyRegion() {
  TRegionHandle region(CreateRectRgn(0, 0, 0, 0));
  CheckGdiHandle(region.Get());
  return region;
}

/// What the system clips drawing to: the clip region within the meta region. Null for neither.
TRegionHandle ClipRegion(HDC dc) {
  TRegionHandle clip = EmptyRegion();
  TRegionHandle meta = EmptyRegion();
  const bool clipped = GetClipRgn(dc, clip.Get()) == 1;
  if (GetMetaRgn(dc, meta.Get()) != 1) return clipped ? std::move(clip) : TRegionHandle();
  if (clipped) CombineRgn(meta.Get(), meta.Get(), clip.Get(), RGN_AND);
  return meta;
}

/// The rectangles of the clipping region, in pixels.
std::vector<TRect> ClipRects(HDC dc) {
  const TRegionHandle region = ClipRegion(dc);
  if (!region) return {};

  const DWORD size = GetRegionData(region.Get(), 0, nullptr);
  // The size in bytes covers the header and the rectangles behind it. The extra element makes up
  // for the division rounding down.
  std::vector<RGNDATA> storage(size / sizeof(RGNDATA) + 1);
  if (GetRegionData(region.Get(), size, storage.data()) == 0) return {};
  const auto* rects = reinterpret_cast<const RECT*>(storage.front().Buffer);
  std::vector<TRect> result;
  for (const RECT& rect : std::span(rects, storage.front().rdh.nCount))
    result.push_back(FromSystem(rect));
  return result;
}

/// The system reports every section's height as positive. So this changes the last row in memory
/// for a moment, and looks whether the top row follows.
bool IsBottomUp(HDC dc, const BITMAP& section) {
  const TSavedDC saved(dc);
  // GetPixel fails outside the clipping region, and two failures would compare as equal.
  SelectClipRgn(dc, nullptr);
  POINT corner{};
  DPtoLP(dc, &corner, 1);

  // Rows are padded to 32 bits: 3 pixels of 24 bits take (72 + 31) / 32 * 4 = 12 bytes.
  const std::ptrdiff_t stride =
      (std::ptrdiff_t{section.bmWidth} * section.bmBitsPixel + 31) / 32 * 4;
  BYTE& probe = static_cast<BYTE*>(section.bmBits)[stride * (std::abs(section.bmHeight) - 1)];
  const COLORREF before = GetPixel(dc, corner.x, corner.y);
  const TScopedValue<BYTE> inverted(probe, static_cast<BYTE>(~probe));
  return GetPixel(dc, corner.x, corner.y) != before;
}

}  // namespace

TRect VisibleRect(HDC dc) {
  RECT box{};
  return GetClipBox(dc, &box) == ERROR ? TRect{} : FromSystem(box);
}

TPixelMapping::TPixelMapping(HDC dc) {
  POINT window{};
  POINT viewport{};
  GetWindowOrgEx(dc, &window);
  GetViewportOrgEx(dc, &viewport);
  // With a window origin of 10 and a viewport origin of 30, logical 15 is pixel 35.
  FOffsetX = std::int64_t{viewport.x} - window.x;
  FOffsetY = std::int64_t{viewport.y} - window.y;

  RECT box{};
  const int shape = GetClipBox(dc, &box);
  // The box is in logical coordinates and must be shifted; ClipRects already gives pixels. An
  // empty region or an error leaves FClips empty, so Draw calls nothing.
  if (shape == SIMPLEREGION) FClips = {pixels::Shifted(FromSystem(box), FOffsetX, FOffsetY)};
  if (shape == COMPLEXREGION) FClips = ClipRects(dc);
}

void* GetBitsFromDC(HDC dc, int& width, int& height, int& bitCount) {
  width = height = bitCount = 0;
  DIBSECTION section{};
  // Only a DIB section fills the whole structure; for other bitmaps the result is null and the
  // three outputs stay 0.
  if (GetObjectW(GetCurrentObject(dc, OBJ_BITMAP), sizeof(section), &section) != sizeof(section) ||
      !section.dsBm.bmBits)
    return nullptr;
  width = section.dsBmih.biWidth;
  // The sign tells the row order: 200 rows stored from the top down give -200.
  height = std::abs(section.dsBmih.biHeight) * (IsBottomUp(dc, section.dsBm) ? 1 : -1);
  bitCount = section.dsBmih.biBitCount;
  return section.dsBm.bmBits;
}

void DrawThroughBuffer(HDC dc, const TRect& dstRect, const TluBitmap& src, const TRect& srcRect) {
  const TRect area = dstRect.Intersected(VisibleRect(dc));
  if (area.IsEmpty()) return;
  TluBitmap buffer(area.Width(), area.Height());
  BitBlt(buffer.GetDC(), 0, 0, area.Width(), area.Height(), dc, area.Left, area.Top, SRCCOPY);
  // The buffer starts at the corner of `area`: a dstRect from 100 that is visible from 120 is
  // drawn at -20, which keeps its scale.
  src.Draw(buffer, pixels::Shifted(dstRect, -std::int64_t{area.Left}, -std::int64_t{area.Top}),
           srcRect);
  BitBlt(dc, area.Left, area.Top, area.Width(), area.Height(), buffer.GetDC(), 0, 0, SRCCOPY);
}

}  // namespace lumora
