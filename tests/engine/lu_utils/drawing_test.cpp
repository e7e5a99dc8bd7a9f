#include <functional>

#include "engine/lu_bitmap.h"
#include "engine/lu_utils.h"
#include "tests/support/support.h"

namespace lumora::test {
namespace {

class Drawing : public testing::Test {
 protected:
  Drawing() { Wipe(); }

  void Wipe() { Image.Clear(luWhite); }
  TColor At(int x, int y) const { return ToRGB(Image.GetPixel(x, y)); }

  /// The top-left corner, each row ending in '|': white is '.', red 'r', blue 'b', the rest '?'.
  std::string Sketch(int width, int height) const {
    std::string sketch;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const TColor color = At(x, y);
        sketch += color == clWhite ? '.' : color == clRed ? 'r' : color == clBlue ? 'b' : '?';
      }
      sketch += '|';
    }
    return sketch;
  }

  /// The smallest rectangle round all that is not white.
  TRect Inked() const {
    TRect ink{Side, Side, 0, 0};
    for (int i = 0; i < Side * Side; ++i) {
      const int x = i % Side;
      const int y = i / Side;
      if (At(x, y) == clWhite) continue;
      ink = {std::min(ink.Left, x), std::min(ink.Top, y), std::max(ink.Right, x + 1), y + 1};
    }
    return ink.IsEmpty() ? TRect{} : ink;
  }

  static constexpr int Side = 60;
  TluBitmap Image{Side, Side};
  TCanvas& Canvas = Image.GetCanvas();
};

TEST_F(Drawing, ShapesSetThePenAndBrushThatTheyNeed) {
  Canvas.GetPen().SetStyle(psClear);
  DrawEdge(Canvas, 0, 0, 4, 3, clRed, clBlue);
  FillRect(Canvas, 4, 0, 6, 2, clRed);
  DrawRect(Canvas, 6, 0, 9, 3, clBlue);
  FillRect(Image.GetDC(), 9, 1, 10, 3, clRed);
  EXPECT_EQ(Sketch(11, 4), "rrrbrrbbb..|r..brrb.br.|bbbb..bbbr.|...........|");
}

TEST_F(Drawing, EachShapeLeavesThePenAndBrushThatItSet) {
  const TPoint triangle[] = {{1, 1}, {9, 1}, {5, 8}};
  const TRect rect{1, 1, 9, 9};
  const struct {
    const char* Name;
    std::function<void()> Draw;
    TPenStyle PenStyle;
    TColor PenColor;
    TBrushStyle BrushStyle;
    TColor BrushColor;
  } cases[] = {
      {"MoveTo", [&] { MoveTo(Canvas, 1, 1); }, psDot, clBlue, bsCross, clGreen},
      {"LineTo", [&] { LineTo(Canvas, 5, 5, clRed); }, psSolid, clRed, bsCross, clGreen},
      {"DrawEdge", [&] { DrawEdge(Canvas, rect, clYellow, clRed); }, psSolid, clRed, bsClear,
       clGreen},
      {"DrawRect", [&] { DrawRect(Canvas, rect, clRed); }, psSolid, clRed, bsClear, clGreen},
      {"DrawFocusRect", [&] { DrawFocusRect(Canvas, rect, clRed); }, psDot, clBlue, bsSolid, clRed},
      {"FillRect", [&] { FillRect(Canvas, rect, clRed); }, psDot, clBlue, bsSolid, clRed},
      {"FillEllipse", [&] { FillEllipse(Canvas, rect, clRed); }, psClear, clBlue, bsSolid, clRed},
      {"DrawRoundRect", [&] { DrawRoundRect(Canvas, rect, 3, clRed); }, psSolid, clRed, bsClear,
       clGreen},
      {"FillRoundRect", [&] { FillRoundRect(Canvas, rect, 3, clRed); }, psDot, clRed, bsSolid,
       clRed},
      {"DrawPolygon", [&] { DrawPolygon(Canvas, triangle, clRed); }, psSolid, clRed, bsClear,
       clGreen},
      {"FillPolygon", [&] { FillPolygon(Canvas, triangle, clRed); }, psSolid, clRed, bsSolid,
       clRed},
  };
  for (const auto& [name, draw, penStyle, penColor, brushStyle, brushColor] : cases) {
    SCOPED_TRACE(name);
    Canvas.GetPen().SetStyle(psDot);
    Canvas.GetPen().SetColor(clBlue);
    Canvas.GetBrush().SetStyle(bsCross);
    Canvas.GetBrush().SetColor(clGreen);
    draw();
    EXPECT_TRUE(Canvas.GetPen().GetStyle() == penStyle);
    EXPECT_EQ(Canvas.GetPen().GetColor(), penColor);
    EXPECT_TRUE(Canvas.GetBrush().GetStyle() == brushStyle);
    EXPECT_EQ(Canvas.GetBrush().GetColor(), brushColor);
  }
}

TEST_F(Drawing, AGradientStopsOneStepShort) {
  const int reds[] = {0, 26, 51, 76, 102, 128, 153, 178, 204, 230};  // Halves go to even.
  FillGradientRect(Canvas, {1, 0, 11, 1}, clBlack, clRed, false);
  FillGradientRect(Canvas, {0, 1, 1, 11}, clBlack, clRed, true);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(At(1 + i, 0), reds[i]);
    EXPECT_EQ(At(0, 1 + i), reds[i]);
  }
  EXPECT_EQ(Inked(), (TRect{0, 0, 11, 11}));

  FillGradientRect(Canvas, {0, 0, 9, 9}, clBtnFace, clRed, false);
  EXPECT_EQ(COLORREF(At(0, 0)), GetSysColor(COLOR_BTNFACE));
}

TEST_F(Drawing, ARadialGradientKeepsTheOriginAndTheClipping) {
  MoveWindowOrg(Image.GetDC(), 5, 5);
  IntersectClipRect(Image.GetDC(), -5, -5, 40, Side);
  FillRadialGradientRect(Canvas, {0, 0, 50, 50}, clRed, clBlue, {20, 80});
  FillRect(Canvas, {40, 0, 50, 50}, clBlack);
  EXPECT_EQ(Inked(), (TRect{5, 5, 45, 55}));
  EXPECT_EQ(At(14, 44), clRed);
  EXPECT_NEAR(GetBValue(At(15, 20)), 128, 8);
}

TEST_F(Drawing, ARadialGradientTakesASystemColourForItsNumber) {
  FillRadialGradientRect(Canvas, {0, 0, 9, 9}, clBtnFace, clBtnFace, {50, 50});
  EXPECT_EQ(At(4, 4), RGBToColor(COLOR_BTNFACE, 0, 0));
  EXPECT_EQ(At(0, 0), RGBToColor(COLOR_BTNFACE, 0, 0));
  EXPECT_EQ(At(9, 9), clWhite);
}

TEST_F(Drawing, CheckersAlternateAndLeakNothing) {
  FillHalftoneRect(Canvas, {-4, -4, 3, 2}, clRed, clBlue);
  const int objects = CountGdiObjects();
  const TPoint square[] = {{4, 0}, {6, 0}, {6, 2}, {4, 2}};
  FillHalftonePolygon(Canvas, square, clBlue, clRed);
  EXPECT_EQ(Sketch(7, 3), "brb.rb.|rbr.br.|.......|");
  EXPECT_EQ(CountGdiObjects(), objects);

  const TBrushHandle brush = CreateHalftoneBrush(clRed);
  const RECT area{0, 4, 2, 5};
  ::FillRect(Image.GetDC(), &area, brush.Get());
  EXPECT_EQ(At(0, 4), clRed);
  EXPECT_EQ(COLORREF(At(1, 4)), GetSysColor(COLOR_BTNFACE));
}

TEST_F(Drawing, VeilsAndShadowsAreTranslucent) {
  FillAlphaRect(Canvas, {0, 0, 1, 1}, clBlack, 129);
  EXPECT_NEAR(GetRValue(At(0, 0)), 127, 1);

  TluBitmap glyph(3, 1);
  std::ranges::copy(std::array{0xFF7C0281U, 0x01FFFFFFU, 0x00123456U}, glyph.GetBits());
  DrawGlyphShadow(Canvas, 1, 0, glyph, clBlack);
  EXPECT_EQ(Sketch(4, 1), "?.?.|");
  EXPECT_NEAR(GetRValue(At(2, 0)), 255 - 99, 1);
  EXPECT_EQ(glyph.GetPixel(0, 0), 0xFF7C0281);
}

TEST_F(Drawing, TextHasNoBackgroundAndTurnsEitherWay) {
  Canvas.GetBrush().SetColor(clRed);
  EXPECT_EQ(DrawText(Canvas, L".", 0, 0), TextHeight(Canvas, L"."));
  EXPECT_EQ(At(0, 0), clWhite);
  EXPECT_EQ(Canvas.GetBrush().GetStyle(), bsSolid);
  const TRect dot = Inked();
  ASSERT_FALSE(dot.IsEmpty());

  Wipe();
  DrawVerticalText(Canvas, L".", {0, 0, 30, 50}, 0, true);
  EXPECT_EQ(Inked(), (TRect{30 - dot.Bottom, dot.Left, 30 - dot.Top, dot.Right}));
  Wipe();
  DrawVerticalText(Canvas, L".", {0, 0, 30, 50}, 0, false);
  EXPECT_EQ(Inked(), (TRect{dot.Top, 50 - dot.Right, dot.Bottom, 50 - dot.Left}));

  EXPECT_EQ(TextWidth(Canvas, L"&Open", DT_SINGLELINE), TextWidth(Canvas, L"Open"));
}

TEST_F(Drawing, AFrameControlGlyphHasOneColourAndNoBackground) {
  DrawFrameControlGlyph(Canvas, {0, 0, 16, 16}, DFC_MENU, DFCS_MENUARROW, clRed);
  const std::string sketch = Sketch(16, 16);
  EXPECT_EQ(sketch.find_first_not_of(".r|"), std::string::npos);
  EXPECT_EQ(At(0, 0), clWhite);
  EXPECT_FALSE(Inked().IsEmpty());
}

TEST_F(Drawing, AnIconIsPlacedAsASmallOne) {
  const std::vector<BYTE> black(16 * 2);
  const TIconHandle icon(CreateIcon(nullptr, 16, 16, 1, 1, black.data(), black.data()));
  DrawIcon(Canvas, {0, 0, 40, 40}, static_cast<const TIcon*>(nullptr));
  DrawIcon(Canvas, {0, 0, 40, 40}, icon.Get());
  const int corner = (40 - GetSystemMetrics(SM_CXSMICON)) / 2;
  EXPECT_EQ(Inked(), Bounds(corner, corner, 16, 16));
}

TEST_F(Drawing, ArrowsFollowTheirCodeAndScale) {
  DrawArrowImage(Canvas, {0, 0, 7, 4}, clRed, 3);
  EXPECT_EQ(Sketch(8, 4), "...r....|..rrr...|.rrrrr..|rrrrrrr.|");

  const std::tuple<double, int, TRect> cases[] = {{0.5, 1, {18, 17, 22, 24}},
                                                  {1, 2, {19, 17, 23, 24}},
                                                  {1.4, 4, {16, 19, 25, 24}},
                                                  {1.5, 4, {15, 19, 26, 25}},
                                                  {2.5, 3, {14, 15, 27, 22}},
                                                  {1, 0, {}},
                                                  {1, 5, {}}};
  for (const auto& [scale, code, ink] : cases) {
    Wipe();
    DrawArrowScaledImage(Canvas, {0, 0, 40, 40}, clRed, scale, code);
    EXPECT_EQ(Inked(), ink) << scale << ' ' << code;
  }
}

}  // namespace
}  // namespace lumora::test
