#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "host/core/geometry.h"
#include "host/core/win32.h"

namespace lumora::test {

/// A copy of some pixels, without alpha.
class TScreenshot {
 public:
  /// Copies an area of any device context.
  TScreenshot(HDC source, const host::TRect& area);

  bool operator==(const TScreenshot&) const = default;

  int GetWidth() const { return FSize.Width; }
  int GetHeight() const { return FSize.Height; }
  /// The colour as RGB() makes it. Raises for a point outside the image.
  COLORREF GetPixel(int x, int y) const;
  /// How many pixels have that colour.
  int Count(COLORREF color) const;

  /// Writes a .bmp file.
  void Save(const std::filesystem::path& file) const;

 private:
  host::TSize FSize;
  std::vector<std::uint32_t> FPixels;
};

/// What the screen shows. Windows that wait to be painted are painted first, but no other message
/// is handled: no timer ticks.
TScreenshot CaptureScreen(const host::TRect& area);
/// What the screen shows at this moment: nothing is painted first, nor is what windows have drawn
/// but not yet shown put on the screen. For what a step of the package itself leaves there.
TScreenshot PeekScreen(const host::TRect& area);
/// What the screen shows where the window is, with its frame.
TScreenshot CaptureWindow(HWND window);
/// What the screen shows where the window's client area is.
TScreenshot CaptureClient(HWND window);

/// Says how many pixels differ, within which rectangle, and what the first of them is.
std::string DescribeDifference(const TScreenshot& actual, const TScreenshot& expected);
std::ostream& operator<<(std::ostream& stream, const TScreenshot& image);

}  // namespace lumora::test
