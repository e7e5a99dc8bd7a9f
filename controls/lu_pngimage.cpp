#include "controls/lu_pngimage.h"

#include <cmath>

#include "host/core/class_info.h"
#include "host/graphics/canvas.h"

namespace lumora {
namespace {

constexpr std::uint8_t DisabledAmount = 127;

}  // namespace

constinit TUnit units::lu_pngimage;

const TClassInfo& TluPngImage::Class() {
  static const auto info = DescribeClass<TluPngImage, TPngImage>(L"TluPngImage");
  return info;
}

void MakeImageBlended(TPngImage& png, std::uint8_t amount) {
  // An opaque pixel of a grey or palette image gets the amount itself; others may get one more.
  const bool exact = png.GetColorType() == pctGrayscale || png.GetColorType() == pctPalette;
  const double factor = exact ? amount / 255.0 : (amount + 1) / 256.0;
  png.CreateAlpha();
  for (int y = 0; y < png.GetHeight(); ++y) {
    for (std::uint8_t& alpha : png.EditAlphaScanline(y)) {
      alpha = static_cast<std::uint8_t>(std::lrint(alpha * factor));  // Ties go to even.
    }
  }
}

void DrawPNG(const TPngImage& png, TCanvas& canvas, const TRect& rect, bool enabled) {
  if (enabled) return canvas.StretchDraw(rect, png);
  TluPngImage faded;
  faded.Assign(png);
  MakeImageBlended(faded, DisabledAmount);
  canvas.StretchDraw(rect, faded);
}

}  // namespace lumora
