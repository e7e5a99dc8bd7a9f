/*
 * Copies pixels from a device context into memory and counts, compares, describes and saves them.
 * The capture functions turn a window into a rectangle of the screen and pass it to CaptureScreen,
 * which has waiting windows painted and then calls PeekScreen for the copy. Rows are kept from the
 * top down without padding, so pixel (x, y) is at y * width + x.
 */
#include "tests/support/screen.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "host/core/scope_guard.h"
#include "host/graphics/handles.h"

namespace lumora::test {
namespace {

using host::TPoint;
using host::TRect;
using host::TScopeGuard;

// The negative height puts the top row first; at 32 bits a pixel, rows need no padding.
BITMAPINFOHEADER TopDownHeader(host::TSize size) {
  return {sizeof(BITMAPINFOHEADER), size.Width, -size.Height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
}

// A DIB pixel is 0xRRGGBB and a COLORREF 0xBBGGRR, so red and blue change places: 0xFF8000 becomes
// 0x0080FF, which is RGB(255, 128, 0).
COLORREF ToColor(std::uint32_t pixel) {
  return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

std::string Describe(COLORREF color) {
  return "RGB(" + std::to_string(GetRValue(color)) + ", " + std::to_string(GetGValue(color)) +
         ", " + std::to_string(GetBValue(color)) + ")";
}

// Finding the queue empty is also what makes Wine put its windows' pixels on the screen.
void PaintWaitingWindows() {
  // PM_REMOVE does not take WM_PAINT off the queue; the loop ends because painting validates each
  // window.
  MSG message;
  while (PeekMessageW(&message, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE)) DispatchMessageW(&message);
  GdiFlush();
}

}  // namespace

TScreenshot::TScreenshot(HDC source, const TRect& area) : FSize(area.Size()) {
  const BITMAPINFO info{TopDownHeader(FSize), {}};
  void* bits = nullptr;
  HBITMAP section = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HDC copy = CreateCompatibleDC(nullptr);
  // Runs on the throw below as well. The context goes first, as a bitmap cannot be deleted while
  // it is selected into one.
  const TScopeGuard release([&] {
    DeleteDC(copy);
    DeleteObject(section);
  });
  if (!section || !SelectObject(copy, section) ||
      !BitBlt(copy, 0, 0, FSize.Width, FSize.Height, source, area.Left, area.Top,
              SRCCOPY | CAPTUREBLT)) {
    throw std::runtime_error("Cannot copy the pixels");
  }
  // GDI may still hold the copy in its batch, and the bits are read directly below.
  GdiFlush();
  const auto* const pixels = static_cast<const std::uint32_t*>(bits);
  FPixels.assign(pixels, pixels + std::ptrdiff_t{FSize.Width} * FSize.Height);
  // The top byte carries no colour and may differ between copies, which would upset operator==.
  for (std::uint32_t& pixel : FPixels) pixel &= 0xFFFFFF;
}

COLORREF TScreenshot::GetPixel(int x, int y) const {
  if (!host::Bounds(0, 0, FSize.Width, FSize.Height).Contains({x, y})) {
    throw std::out_of_range("The point is outside the screenshot");
  }
  return ToColor(FPixels[y * FSize.Width + x]);
}

int TScreenshot::Count(COLORREF color) const {
  return static_cast<int>(
      std::ranges::count_if(FPixels, [&](std::uint32_t pixel) { return ToColor(pixel) == color; }));
}

void TScreenshot::Save(const std::filesystem::path& file) const {
  // The shift binds first: 0x42 | 0x4D00 is 0x4D42, stored low byte first as "BM".
  constexpr WORD Signature = 'B' | 'M' << 8;
  constexpr DWORD Offset = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
  const auto size = static_cast<DWORD>(FPixels.size() * sizeof(std::uint32_t));
  const BITMAPFILEHEADER fileHeader{Signature, Offset + size, 0, 0, Offset};
  const BITMAPINFOHEADER header = TopDownHeader(FSize);

  std::ofstream stream(file, std::ios::binary);
  stream.write(reinterpret_cast<const char*>(&fileHeader), sizeof fileHeader);
  stream.write(reinterpret_cast<const char*>(&header), sizeof header);
  stream.write(reinterpret_cast<const char*>(FPixels.data()), static_cast<std::streamsize>(size));
  // A failure to open or write stays set in the stream, so this one check covers every step above.
  if (!stream.flush()) throw std::runtime_error("Cannot write " + file.string());
}

TScreenshot CaptureScreen(const TRect& area) {
  PaintWaitingWindows();
  return PeekScreen(area);
}

TScreenshot PeekScreen(const TRect& area) {
  const host::TWindowDC screen;
  return {screen.Get(), area};
}

TScreenshot CaptureWindow(HWND window) {
  RECT area{};
  GetWindowRect(window, &area);
  return CaptureScreen(host::FromSystem(area));
}

TScreenshot CaptureClient(HWND window) {
  RECT area{};
  GetClientRect(window, &area);
  // A RECT is laid out as two POINTs, so one call moves both corners to screen coordinates.
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&area), 2);
  return CaptureScreen(host::FromSystem(area));
}

std::string DescribeDifference(const TScreenshot& actual, const TScreenshot& expected) {
  std::ostringstream text;
  if (actual.GetWidth() != expected.GetWidth() || actual.GetHeight() != expected.GetHeight()) {
    text << "got " << actual << " for " << expected;
    return text.str();
  }
  std::vector<TPoint> points;
  for (int y = 0; y < actual.GetHeight(); ++y) {
    for (int x = 0; x < actual.GetWidth(); ++x) {
      if (actual.GetPixel(x, y) != expected.GetPixel(x, y)) points.push_back({x, y});
    }
  }
  if (points.empty()) return "no pixel differs";
  // The points were gathered row by row, so the first and last give the top and bottom rows; only
  // left and right need a search.
  const auto [left, right] = std::ranges::minmax(points, {}, &TPoint::X);
  const auto [x, y] = points.front();
  text << points.size() << " pixels differ between (" << left.X << ", " << y << ") and (" << right.X
       << ", " << points.back().Y << "); (" << x << ", " << y << ") is "
       << Describe(actual.GetPixel(x, y)) << ", not " << Describe(expected.GetPixel(x, y));
  return text.str();
}

std::ostream& operator<<(std::ostream& stream, const TScreenshot& image) {
  return stream << "an image of " << image.GetWidth() << " x " << image.GetHeight();
}

}  // namespace lumora::test
