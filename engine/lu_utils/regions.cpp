#include "engine/lu_utils/regions.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/lu_bitmap/colors.h"

namespace lumora {
namespace {

/// The runs of pixels that are `inside`: row after row, from left to right.
template <class Inside>
std::vector<RECT> CollectRuns(const TluBitmap& bitmap, TPoint offset, Inside inside) {
  std::vector<RECT> runs;
  for (int y = 0; y < bitmap.GetHeight(); ++y) {
    const TluColor* const row = bitmap.GetScanLine(y);
    const TluColor* const end = row + bitmap.GetWidth();
    for (const TluColor* start = std::find_if(row, end, inside); start != end;) {
      const TluColor* const stop = std::find_if_not(start, end, inside);
      const TRect run{static_cast<int>(start - row), y, static_cast<int>(stop - row), y + 1};
      runs.push_back(ToSystem(run.Moved(offset)));
      start = std::find_if(stop, end, inside);
    }
  }
  return runs;
}

std::uint32_t MakeRegionData(const std::vector<RECT>& runs, const TRect& bounds, PRgnData& data) {
  const std::size_t runBytes = runs.size() * sizeof(RECT);
  const std::size_t size = sizeof(RGNDATAHEADER) + runBytes;
  data.reset(static_cast<RGNDATA*>(::operator new(std::max(size, sizeof(RGNDATA)))));
  data->rdh = {.dwSize = sizeof(RGNDATAHEADER),
               .iType = RDH_RECTANGLES,
               .nCount = static_cast<DWORD>(runs.size()),
               .nRgnSize = 0,
               .rcBound = ToSystem(bounds)};
  if (!runs.empty()) std::memcpy(data->Buffer, runs.data(), runBytes);
  return static_cast<std::uint32_t>(size);
}

template <class Inside>
std::uint32_t MakeRegionData(const TluBitmap& bitmap, PRgnData& data, TPoint offset,
                             Inside inside) {
  if (bitmap.Empty()) return 0;
  return MakeRegionData(CollectRuns(bitmap, offset, inside), bitmap.GetRect(), data);
}

/// Widens the runs of a picture's rows to a frame that is white to the right of and below it, when
/// white is inside: each row gains what lies to its right, and the rows below come whole.
std::vector<RECT> ExtendIntoWhite(const std::vector<RECT>& runs, TSize picture, TSize frame) {
  std::vector<RECT> result;
  result.reserve(runs.size() + picture.Height + 1);
  auto run = runs.begin();
  for (int y = 0; y < picture.Height; ++y) {
    for (; run != runs.end() && run->top == y; ++run) result.push_back(*run);
    if (picture.Width == frame.Width) continue;
    if (!result.empty() && result.back().top == y && result.back().right == picture.Width) {
      result.back().right = frame.Width;
    } else {
      result.push_back({picture.Width, y, frame.Width, y + 1});
    }
  }
  if (picture.Height < frame.Height)
    result.push_back({0, picture.Height, frame.Width, frame.Height});
  return result;
}

TRegionHandle RegionOf(const PRgnData& data, std::uint32_t size) {
  return TRegionHandle(data ? ExtCreateRegion(nullptr, size, data.get()) : nullptr);
}

}  // namespace

void TRgnDataDeleter::operator()(RGNDATA* data) const { ::operator delete(data); }

TRegionHandle CreateRegionFromPicture(const TPicture& picture, int width, int height,
                                      TColor maskColor, TluMaskMode maskMode) {
  if (picture.IsEmpty() || width <= 0 || height <= 0) return {};
  // Only the picture's own pixels are looked at: all beyond it is white, however large the frame.
  TluBitmap drawn(std::min(width, picture.GetWidth()), std::min(height, picture.GetHeight()));
  if (!drawn.Empty()) {
    drawn.Clear(luWhite);
    drawn.GetCanvas().Draw(0, 0, *picture.GetGraphic());
  }

  const TColor mask = ToRGB(luColor(maskColor, 255));
  const auto inside = [&](TluColor pixel) {
    return (ToRGB(pixel) == mask) == (maskMode == mmInclude);
  };
  std::vector<RECT> runs = CollectRuns(drawn, {}, inside);
  if (inside(luWhite)) runs = ExtendIntoWhite(runs, drawn.GetRect().Size(), {width, height});
  if (runs.empty()) return {};
  PRgnData data;
  const std::uint32_t size = MakeRegionData(runs, {0, 0, width, height}, data);
  return RegionOf(data, size);
}

std::uint32_t CreateRegionDataFromBitmap(const TluBitmap& bitmap, PRgnData& data, int left,
                                         int top) {
  return MakeRegionData(bitmap, data, {left, top},
                        [](TluColor pixel) { return !IsKeyColor(pixel); });
}

std::uint32_t CreateRegionDataFromBitmap2(const TluBitmap& bitmap, PRgnData& data, int left,
                                          int top) {
  return MakeRegionData(bitmap, data, {left, top},
                        [](TluColor pixel) { return AlphaOf(pixel) != 0; });
}

TRegionHandle CreateRegionFromBitmap(const TluBitmap& bitmap, int left, int top) {
  PRgnData data;
  const std::uint32_t size = CreateRegionDataFromBitmap(bitmap, data, left, top);
  return RegionOf(data, size);
}

TRegionHandle CreateRegionFromBitmap2(const TluBitmap& bitmap, int left, int top) {
  PRgnData data;
  const std::uint32_t size = CreateRegionDataFromBitmap2(bitmap, data, left, top);
  return RegionOf(data, size);
}

}  // namespace lumora
