/*
 * Paints a grid of captioned samples, each made by a function that gets a card and the lake
 * picture. Loaded fetches the lake once; each paint then runs the functions in table order on one
 * shared card and stretches the card to its place. The card is not cleared between samples, so a
 * sample function must cover all of it.
 */
#include "examples/gallery/pages/bitmaps_page.h"

#include <cmath>

#include "engine/lu_utils.h"
#include "host/core/class_info.h"

namespace gallery {
namespace {

using namespace lumora;

// The samples are drawn at this size, and stretched to the screen's resolution.
constexpr TRect Card{0, 0, 236, 144};
constexpr int Columns = 3;
// Leaves 24 units between cards across and 36 down; the caption goes into the lower gap.
constexpr TSize Pitch{260, 180};

void ShowLake(TluBitmap& card, const TluBitmap& lake) { lake.Draw(card, Card); }

/// A disc that is clear in the middle and dense at its rim.
void DrawBubble(TluBitmap& card, TPoint corner, int radius, TluColor color) {
  // The odd size puts one pixel exactly at the centre: radius 44 gives 89 by 89 pixels with the
  // centre at (44, 44).
  TluBitmap bubble(2 * radius + 1, 2 * radius + 1);
  for (int y = 0; y < bubble.GetHeight(); ++y) {
    for (int x = 0; x < bubble.GetWidth(); ++x) {
      const double distance = std::hypot(x - radius, y - radius);
      // Softens the rim over its last pixel: with radius 44, a distance of 43.5 gives 0.5, and
      // everything from 44 outwards gives 0.
      const double coverage = std::clamp(radius - distance, 0.0, 1.0);
      // Grows from 50 at the centre through 72.5 half way out to 230 at the rim. In the corners of
      // the square it passes 255, but coverage is 0 there, so the product still fits the byte.
      const double density = 50 + 180 * std::pow(distance / radius, 3);
      bubble.SetPixel(x, y, WithAlpha(color, static_cast<std::uint8_t>(coverage * density)));
    }
  }
  bubble.SetAlphaBlend(true);
  bubble.Draw(card, corner.X, corner.Y);
}

void ShowBlending(TluBitmap& card, const TluBitmap& lake) {
  ShowLake(card, lake);
  DrawBubble(card, {16, 14}, 44, luWhite);
  DrawBubble(card, {88, 58}, 30, FromRGB(TealColor));
  FillAlphaRect(card.GetCanvas(), {0, 112, Card.Right, Card.Bottom}, clWhite, 110);
}

void ShowColorKey(TluBitmap& card, const TluBitmap& lake) {
  TluBitmap stencil(Card.Width(), Card.Height());
  stencil.Clear(FromRGB(SlateColor));
  // The panes are 64 wide with 10 between them; the last ends at 224, which leaves 12 at the right
  // as at the left.
  for (const int left : {12, 86, 160}) {
    FillRoundRect(stencil.GetCanvas(), Bounds(left, 14, 64, 116), 24, ToRGB(luTransparent));
  }
  stencil.SetTransparent(true);
  // The lake has to be on the card before the stencil, whose panes in the key colour let it show
  // through.
  ShowLake(card, lake);
  stencil.Draw(card, 0, 0);
}

void ShowTiling(TluBitmap& card, const TluBitmap& /*lake*/) {
  TluBitmap tile(36, 36);
  tile.Clear(FromRGB(TealColor));
  // The corners touch the middle of each edge, so the diamonds of neighbouring tiles meet at their
  // tips.
  const TPoint diamond[] = {{18, 0}, {36, 18}, {18, 36}, {0, 18}};
  FillPolygon(tile.GetCanvas(), diamond, MistColor);
  FillRect(tile.GetCanvas(), {14, 14, 23, 23}, CoralColor);
  tile.Tile(card, Card, tile.GetRect());
}

void ShowHues(TluBitmap& card, const TluBitmap& lake) {
  constexpr int Strips = 4;
  constexpr int Width = Card.Width() / Strips;
  TluBitmap shifted(Card.Width(), Card.Height());
  ShowLake(shifted, lake);
  // The shift is applied to the whole bitmap and adds up, so the strips show the lake shifted by
  // 0, 50, 100 and 150. Four strips of 59 fill the width of 236 exactly.
  for (int i = 0; i < Strips; ++i) {
    shifted.Draw(card, i * Width, 0, Bounds(i * Width, 0, Width, Card.Height()));
    shifted.ChangeBitmapHue(50);
  }
}

void ShowReflection(TluBitmap& card, const TluBitmap& lake) {
  TluBitmap photo(120, 80);
  lake.Draw(photo, photo.GetRect());
  FillGradientRect(card.GetCanvas(), Card, SlateColor, clBlack, true);
  // The upright photo must be drawn before Reflection3 changes the bitmap. It is centred, as (236
  // - 120) / 2 = 58, and ends at 16 + 80 = 96, two pixels above the reflection.
  photo.Draw(card, 58, 16);
  photo.Reflection3();
  photo.SetAlphaBlend(true);
  photo.Draw(card, 58, 98);
}

void ShowBlur(TluBitmap& card, const TluBitmap& lake) {
  ShowLake(card, lake);
  Blur(card, 9);
}

void ShowLinearGradient(TluBitmap& card, const TluBitmap& /*lake*/) {
  FillGradientRect(card.GetCanvas(), Card, AccentColor, TealColor, false);
}

void ShowRadialGradient(TluBitmap& card, const TluBitmap& /*lake*/) {
  FillRadialGradientRect(card.GetCanvas(), Card, AmberColor, RGBToColor(0xB0, 0x20, 0x70),
                         {25, 30});
}

struct TSample {
  const wchar_t* Caption;
  void (*Show)(TluBitmap& card, const TluBitmap& lake);
};

// The order here is the order on the page, three to a row, so the fourth entry, the hue sample,
// begins the second row.
constexpr TSample Samples[] = {
    {L"Stretching", ShowLake},
    {L"Alpha blending", ShowBlending},
    {L"Colour key", ShowColorKey},
    {L"Hue", ShowHues},
    {L"Reflection", ShowReflection},
    {L"Blur", ShowBlur},
    {L"Tiling", ShowTiling},
    {L"Linear gradient", ShowLinearGradient},
    {L"Radial gradient", ShowRadialGradient},
};

}  // namespace

const TClassInfo& TBitmapsPage::Class() {
  static const auto info = DescribeClass<TBitmapsPage, TPage>(
      L"TBitmapsPage", {
                           Field(L"Samples", &TBitmapsPage::FSamples),
                           Method(L"SamplesPaint", &TBitmapsPage::SamplesPaint),
                       });
  return info;
}

void TBitmapsPage::Loaded() {
  TPicture picture;
  LoadArt(picture, L"Lake");
  FLake.Assign(picture);
  FLake.SetAlpha(255);
  TPage::Loaded();
}

void TBitmapsPage::SamplesPaint(TObject* /*sender*/) {
  const auto scaled = [ppi = GetCurrentPPI()](int length) {
    return Scaled(length, ppi, DefaultPPI);
  };
  TCanvas& canvas = FSamples->GetCanvas();
  TluBitmap card(Card.Width(), Card.Height());
  for (int index = 0; const TSample& sample : Samples) {
    // The operators group from left to right: index 4 gives 4 % 3 * 260 = 260 across and 4 / 3 *
    // 180 = 180 down, before scaling.
    const TRect place =
        Bounds(scaled(index % Columns * Pitch.Width), scaled(index / Columns * Pitch.Height),
               scaled(Card.Width()), scaled(Card.Height()));
    sample.Show(card, FLake);
    card.Draw(canvas, place);
    DrawText(canvas, sample.Caption, place.Left, place.Bottom + scaled(6));
    ++index;
  }
}

void TBitmapsPage::Tour(TTour& tour) { tour.Screenshot(L"bitmaps"); }

}  // namespace gallery
