#include "engine/lu_utils/regions.h"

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

template <class Inside>
std::uint32_t MakeRegionData(const TluBitmap& bitmap, PRgnData& data, TPoint offset,
                             Inside inside) {
  if (bitmap.Empty()) return 0;
  const std::vector<RECT> runs = CollectRuns(bitmap, offset, inside);
  const std::size_t runBytes = runs.size() * sizeof(RECT);
  const std::size_t size = sizeof(RGNDATAHEADER) + runBytes;
  data.reset(static_cast<RGNDATA*>(::operator new(std::max(size, sizeof(RGNDATA)))));
  data->rdh = {.dwSize = sizeof(RGNDATAHEADER),
               .iType = RDH_RECTANGLES,
               .nCount = static_cast<DWORD>(runs.size()),
               .nRgnSize = 0,
               .rcBound = ToSystem(bitmap.GetRect())};
  if (!runs.empty()) std::memcpy(data->Buffer, runs.data(), runBytes);
  return static_cast<std::uint32_t>(size);
}

TRegionHandle RegionOf(const PRgnData& data, std::uint32_t size) {
  return TRegionHandle(data ? ExtCreateRegion(nullptr, size, data.get()) : nullptr);
}

}  // namespace

void TRgnDataDeleter::operator()(RGNDATA* data) const { ::operator delete(data); }

TRegionHandle CreateRegionFromPicture(const TPicture& picture, int width, int height,
                                      TColor maskColor, TluMaskMode maskMode) {
  if (picture.IsEmpty() || width <= 0 || height <= 0) return {};
  TluBitmap frame(width, height);
  frame.Clear(luWhite);
  frame.GetCanvas().Draw(0, 0, *picture.GetGraphic());

  const TColor mask = ToRGB(luColor(maskColor, 255));
  PRgnData data;
  const std::uint32_t size = MakeRegionData(frame, data, {}, [&](TluColor pixel) {
    return (ToRGB(pixel) == mask) == (maskMode == mmInclude);
  });
  return data->rdh.nCount > 0 ? RegionOf(data, size) : TRegionHandle();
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
