#include "examples/gallery/scenery.h"

#include <algorithm>
#include <cmath>
#include "host/graphics/bitmap.h"

namespace gallery {
namespace {

using namespace lumora;

/// A place in a picture whose height is 1, and the height of a pixel there.
struct TPlace {
  double X;
  double Y;
  double Pixel;

  /// How much of the pixel a shape covers whose edge is `depth` behind it.
  double Coverage(double depth) const { return depth / Pixel + 0.5; }
};

TluColor Mix(TluColor from, TluColor to, double share) {
  const auto channel = [&](auto of) {
    return static_cast<int>(std::lerp(of(from), of(to), std::clamp(share, 0.0, 1.0)));
  };
  return luColor(channel(RedOf), channel(GreenOf), channel(BlueOf), 255);
}

/// A disc with a halo.
TluColor WithOrb(TluColor sky, TPlace place, double x, double y, double radius, TluColor color) {
  const double outside = std::hypot(place.X - x, place.Y - y) - radius;
  return Mix(Mix(sky, color, 0.45 * std::exp(-9 * outside)), color, place.Coverage(-outside));
}

TluColor Dunes(TPlace place) {
  TluColor color = Mix(0x4FA3E0, 0xFFD9A0, place.Y / 0.6);
  color = WithOrb(color, place, 1.1, 0.3, 0.09, 0xFFF8E0);
  for (int dune = 0; dune < 4; ++dune) {
    const double crest =
        0.55 + 0.11 * dune + 0.05 * std::sin(place.X * (4 - dune * 0.5) + dune * 2.3);
    const TluColor sand = Mix(0xF5B971, 0xB4502D, dune * 0.22 + (place.Y - crest) * 1.6);
    color = Mix(color, sand, place.Coverage(place.Y - crest));
  }
  return color;
}

TluColor Aurora(TPlace place) {
  TluColor color = Mix(0x0A1033, 0x27407A, place.Y / 0.8);
  const double noise = std::sin(place.X * 1291.7 + place.Y * 7823.3) * 43758.5;
  color = Mix(color, luWhite, (noise - std::floor(noise) - 0.997) * 300);

  const double above = 0.42 + 0.1 * std::sin(place.X * 3.4 + 0.6) - place.Y;
  const double glow = std::exp(above > 0 ? -5 * above : 22 * above);
  const double folds = 0.8 + 0.1 * std::sin(place.X * 37) * std::sin(place.X * 11 + place.Y * 3);
  color = Mix(color, Mix(0x4DF2B0, 0x8A5CF0, above * 3), glow * folds);
  color = WithOrb(color, place, 0.25, 0.17, 0.045, 0xEEF2FF);

  for (int range = 0; range < 3; ++range) {
    const auto peaks = [&](double rate) {
      return std::asin(std::sin(place.X * rate + range * 2.1));
    };
    const double ridge = 0.68 + 0.1 * range + 0.05 * peaks(6.0 + range) + 0.014 * peaks(23);
    color = Mix(color, Mix(0x2B4372, 0x0A122B, range / 2.0), place.Coverage(place.Y - ridge));
  }
  return color;
}

void Paint(TluBitmap& image, TluColor (*colorAt)(TPlace)) {
  const pixels::TImageView view = image.GetView();
  const double pixel = 1.0 / view.Height;
  for (int y = 0; y < view.Height; ++y) {
    for (int x = 0; x < view.Width; ++x) view.Row(y)[x] = colorAt({x * pixel, y * pixel, pixel});
  }
}

}  // namespace

void PaintDunes(TluBitmap& image) { Paint(image, Dunes); }

void PaintAurora(TluBitmap& image) { Paint(image, Aurora); }

void AddScenery(TluImageList& list, const TControl& view, void (*paint)(TluBitmap&)) {
  TluBitmap scenery;
  scenery.SetSize(view.GetWidth(), view.GetHeight());
  paint(scenery);
  TBitmap& photo = list.GetImages().Add()->GetPicture().GetBitmap();
  photo.SetSize(scenery.GetWidth(), scenery.GetHeight());
  scenery.Draw(photo.GetCanvas(), 0, 0);
}

}  // namespace gallery
