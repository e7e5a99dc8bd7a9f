#include <climits>

#include "controls/lu_controls.h"
#include "controls/lu_pngimagelist.h"
#include "engine/lu_bitmap.h"
#include "tests/support/support.h"

namespace lumora::test {
namespace {

constexpr TRect TextRect{10, 8, 110, 70};
constexpr std::wstring_view Sample = L"Hgy";

// A white page with a large blue font.
class ControlDrawing : public testing::Test {
 protected:
  ControlDrawing() {
    Page.Clear(luWhite);
    Canvas.GetFont().SetHeight(-24);
    Canvas.GetFont().SetColor(clBlue);
    Canvas.GetBrush().SetStyle(bsClear);
    // A glyph of 16 x 16: a green square of 8 x 8 in the middle, one pixel of it half transparent.
    TBitmap glyph(16, 16, pf32bit);
    for (int y = 0; y < 16; ++y) {
      auto* const row = reinterpret_cast<TluColor*>(glyph.GetScanLine(y));
      for (int x = 0; x < 16; ++x) row[x] = TRect{4, 4, 12, 12}.Contains({x, y}) ? luLime : 0;
      if (y == 4) row[4] = 0x8000FF00;
    }
    Images->Add(glyph, nullptr);
  }

  TluColor At(int x, int y) const { return Page.GetPixel(x, y) | AlphaMask; }
  TScreenshot Shot() { return {Page.GetDC(), Page.GetRect()}; }
  TScreenshot TakeShot() {
    TScreenshot shot = Shot();
    Page.Clear(luWhite);
    return shot;
  }

  // The sample in red on black, as large as TextRect plus `border` all round.
  void DrawCoverage(TluBitmap& bitmap, int border, std::initializer_list<TPoint> shifts) {
    bitmap.SetSize(TextRect.Width() + 2 * border, TextRect.Height() + 2 * border);
    bitmap.GetCanvas().GetFont().Assign(Canvas.GetFont());
    bitmap.GetCanvas().GetFont().SetColor(clRed);
    bitmap.GetCanvas().GetBrush().SetStyle(bsClear);
    for (const TPoint shift : shifts) {
      TRect rect = bitmap.GetRect().Inflated(-border, -border).Moved(shift);
      bitmap.GetCanvas().DrawText(Sample, rect, 0);
    }
  }

  // What a shadow 3 away with a radius of 12, which crosses the page's edges, must look like.
  TScreenshot ExpectedShadow(std::initializer_list<TPoint> shifts) {
    TluBitmap shadow;
    DrawCoverage(shadow, 12, shifts);
    Blur(shadow, 12);
    for (TluColor& pixel : shadow.GetPixels()) pixel = WithAlpha(luRed, RedOf(pixel));
    shadow.SetAlphaBlend(true);
    shadow.Draw(Canvas, TextRect.Left + 3 - 12, TextRect.Top + 3 - 12);
    TRect rect = TextRect;
    Canvas.DrawText(Sample, rect, 0);
    return TakeShot();
  }

  TluBitmap Page{40, 80};
  TCanvas& Canvas = Page.GetCanvas();
  TOwned<TImageList> Images = CreateOwned<TImageList>();
};

TEST_F(ControlDrawing, ShadowAndGlowAreTheBlurredTextAlsoWhereThePageCutsThem) {
  DrawEffectText(Canvas, TextRect, Sample, 0, 3, clRed, 12);
  const TScreenshot shadow = TakeShot();
  EXPECT_TRUE(SameImage(shadow, ExpectedShadow({{0, 0}})));
  DrawEffectText2(Canvas, TextRect, Sample, 0, 3, clRed, 12);
  const TScreenshot glow = TakeShot();
  EXPECT_TRUE(SameImage(glow, ExpectedShadow({{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}})));
  EXPECT_NE(shadow, glow);
}

TEST_F(ControlDrawing, ReflectionMirrorsTheTextAndFades) {
  TluBitmap coverage;
  DrawCoverage(coverage, 0, {{0, 0}});
  const int height = Canvas.TextHeight(Sample);
  DrawReflectionText(Canvas, TextRect, Sample, 0, 4, clBlack);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < 30; ++x) {
      const double alpha = RedOf(coverage.GetPixel(x, y)) * std::max(0.0, 1.0 * y / height - 0.3);
      const TluColor shown = At(TextRect.Left + x, TextRect.Top + 2 * height + 4 - 1 - y);
      ASSERT_NEAR(GreenOf(shown), 255 - alpha, 2) << x << ", " << y;
    }
  }
}

TEST_F(ControlDrawing, EmptyTextsAndExtremeValuesDrawNothing) {
  const TScreenshot blank = Shot();
  for (const int value : {INT_MIN, 0, INT_MAX}) {
    DrawReflectionText(Canvas, {0, 0, 30000, 30000}, {}, 0, value, clRed);
    DrawEffectText(Canvas, {0, 0, 30000, 30000}, {}, 0, value, clRed, 2);
    DrawEffectText2(Canvas, {9, 9, 0, 0}, {}, 0, 0, clRed, std::min(value, 0));
    DrawImageAndText(Canvas, TextRect, value, value, lublGlyphRight, {}, 1, Images.Get(), true,
                     true, false, clRed);
  }
  EXPECT_TRUE(SameImage(Shot(), blank));
}

TEST(CalcLCoord, PlacesGlyphAndText) {
  const struct {
    TluButtonLayout Layout;
    int Margin;
    TPoint Text;
    TPoint Glyph;
  } cases[] = {
      {lublGlyphLeft, -1, {54, 45}, {35, 43}},   {lublGlyphLeft, 3, {33, 45}, {13, 43}},
      {lublGlyphRight, -1, {35, 45}, {69, 43}},  {lublGlyphRight, 3, {57, 45}, {92, 43}},
      {lublGlyphTop, -1, {45, 53}, {52, 36}},    {lublGlyphTop, 3, {45, 41}, {52, 23}},
      {lublGlyphBottom, -1, {45, 36}, {52, 50}}, {lublGlyphBottom, 3, {45, 49}, {52, 64}},
  };
  const TRect rect{10, 20, 111, 81};
  for (const auto& [layout, margin, text, glyph] : cases) {
    const auto places = CalcLCoord(layout, rect, {16, 14}, {31, 11}, 4, margin);
    EXPECT_EQ(places.Text, text) << layout << ", " << margin;
    EXPECT_EQ(places.Glyph, glyph) << layout << ", " << margin;
  }
  EXPECT_EQ(CalcLCoord(lublGlyphLeft, rect, {}, {30, 11}, 40, -1).Text.X, 45);
}

TEST_F(ControlDrawing, PressedGlyphMovesAndHasItsMarkerAndGlow) {
  DrawImageAndTextGlow(Canvas, {0, 0, 40, 40}, -1, 0, lublGlyphLeft, {}, 0, Images.Get(), true,
                       true, true, clBlue, clRed, 3);
  EXPECT_EQ(At(24, 24), luLime);
  EXPECT_EQ(RedOf(At(25, 21)), 255);
  EXPECT_LT(GreenOf(At(25, 21)), 160);
  EXPECT_EQ(At(11, 11), luWhite);
  EXPECT_EQ(At(13, 27), luBlue);
  EXPECT_EQ(Shot().Count(RGB(0, 0, 255)), 3 * 16);
}

TEST_F(ControlDrawing, CopyFromAListHasStraightAlphaAndNothingOfTheLastImage) {
  Images->SetColorDepth(cd32Bit);
  TluBitmap copy(16, 16);
  copy.Clear(luRed);
  MakeCopyFromImageList(copy, *Images, 0);
  EXPECT_EQ(copy.GetPixel(0, 0), 0U);
  EXPECT_EQ(copy.GetPixel(4, 4), 0x8000FF00);
  EXPECT_EQ(copy.GetPixel(5, 5), luLime);
  EXPECT_TRUE(copy.GetAlphaBlend());
}

TEST_F(ControlDrawing, PngGivesItsAlphaToCopyAndSilhouette) {
  TPngImage png;
  png.Assign(TBitmap(3, 1));
  TluBitmap copy;
  MakeCopyFromPng(copy, png);
  EXPECT_EQ(copy.GetPixel(0, 0), luWhite);

  png.CreateAlpha();
  png.EditAlphaScanline(0)[0] = 0;
  png.EditAlphaScanline(0)[1] = 1;
  MakeCopyFromPng(copy, png);
  EXPECT_EQ(copy.GetPixel(1, 0), 0x01FFFFFFU);

  TluBitmap tooSmall(4, 4);
  MakeBlurBlank(tooSmall, png, 2);
  EXPECT_EQ(tooSmall.GetPixel(3, 2), 0xFEFF0000);
  EXPECT_EQ(std::ranges::count(tooSmall.GetPixels(), 0U), 15);

  const auto list = CreateOwned<TluPngImageList>();
  list->GetPngImages().Add()->GetPngImage().Assign(png);
  TluBitmap listed(4, 4);
  MakeBlurBlank3(listed, *list, 0, 2);
  EXPECT_TRUE(std::ranges::equal(listed.GetPixels(), tooSmall.GetPixels()));
}

TEST_F(ControlDrawing, SilhouetteOfABitmapIsThickenedDiagonally) {
  TBitmap dot(3, 3);
  dot.GetCanvas().SetPixel(1, 1, clNavy);
  TluBitmap silhouette(7, 7);
  MakeBlurBlank2(silhouette, dot, 2);
  for (const int i : {2, 3, 4}) EXPECT_EQ(RedOf(silhouette.GetPixel(i, i)), 255);
  EXPECT_EQ(std::ranges::count(silhouette.GetPixels(), 0U), 49 - 3);
}

}  // namespace
}  // namespace lumora::test
