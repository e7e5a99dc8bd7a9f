/*
 * Maps each pixel format to its bits per pixel and to the palette that a new bitmap gets, the
 * 8-bit palette being built on the 16 colours of the 4-bit one.
 */
#include "host/graphics/pixel_format.h"

namespace lumora::host {
namespace {

/// The system's colours, a 6 x 6 x 6 colour cube, and greys for the rest.
TPalette HalftonePalette() {
  TPalette palette = SystemPalette16();
  // Each digit in base 6 gives one channel: i = 47 has the digits 1, 1, 5 and gives red 51, green
  // 51, blue 255.
  const auto level = [](int step) { return static_cast<std::uint8_t>(step % 6 * 51); };
  for (int i = 0; i < 6 * 6 * 6; ++i) {
    palette.push_back(RGBToColor(level(i / 36), level(i / 6), level(i)));
  }
  // The 16 + 216 colours leave 24 places, so grey runs from 10 to 240 and never wraps.
  for (std::uint8_t grey = 10; palette.size() < 256; grey += 10) {
    palette.push_back(RGBToColor(grey, grey, grey));
  }
  return palette;
}

}  // namespace

int BitsPerPixel(TPixelFormat format) {
  switch (format) {
    case pf1bit: return 1;
    case pf4bit: return 4;
    case pf8bit: return 8;
    case pf15bit:
    case pf16bit: return 16;
    case pf24bit: return 24;
    case pfDevice:
    case pf32bit: return 32;
    default: return 0;
  }
}

TPalette SystemPalette16() {
  return {clBlack,  clMaroon, clGreen, clOlive,  clNavy, clPurple,  clTeal, clGray,
          clSilver, clRed,    clLime,  clYellow, clBlue, clFuchsia, clAqua, clWhite};
}

TPalette DefaultPalette(TPixelFormat format) {
  switch (format) {
    case pf1bit: return {clBlack, clWhite};
    case pf4bit: return SystemPalette16();
    case pf8bit: return HalftonePalette();
    default: return {};
  }
}

}  // namespace lumora::host
