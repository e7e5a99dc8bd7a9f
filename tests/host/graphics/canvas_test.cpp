#include "host/graphics/canvas.h"

#include <array>
#include <memory>

#include "host/graphics/bitmap.h"
#include "tests/support/support.h"

namespace lumora::host {
namespace {

/// A white device context that no canvas is attached to.
class Canvas : public testing::Test {
 protected:
  using TSelection = std::array<HGDIOBJ, 3>;

  TSelection Selection() const {
    return {GetCurrentObject(DC(), OBJ_FONT), GetCurrentObject(DC(), OBJ_PEN),
            GetCurrentObject(DC(), OBJ_BRUSH)};
  }
  HDC DC() const { return FDC.Get(); }
  test::TScreenshot Shot() const { return {DC(), {0, 0, 40, 40}}; }

  /// Selects a font, a pen and a brush that are not stock objects.
  static void UseOwnObjects(TCanvas& canvas, int size) {
    canvas.GetFont().SetHeight(size);
    canvas.GetPen().SetWidth(size);
    canvas.GetBrush().SetStyle(bsCross);
    canvas.GetBrush().SetColor(static_cast<TColor>(size));
    canvas.GetHandle();
  }

  TBitmap FBitmap{40, 40};
  TMemoryDC FDC{CreateCompatibleDC(nullptr)};
  TSelectedObject FSelected{DC(), FBitmap.GetHandle()};
};

TEST_F(Canvas, ShapesUseThePenAndTheBrush) {
  TCanvas canvas(DC());
  canvas.GetPen().SetColor(clRed);
  canvas.GetBrush().SetColor(clBlue);
  canvas.Rectangle(0, 0, 10, 10);
  EXPECT_EQ(Shot().Count(clRed), 36);
  EXPECT_EQ(Shot().Count(clBlue), 64);

  canvas.GetBrush().SetStyle(bsClear);
  canvas.Rectangle(10, 0, 20, 10);
  canvas.FillRect({0, 0, 40, 40});
  canvas.MoveTo(0, 39);
  canvas.LineTo(5, 39);
  EXPECT_EQ(Shot().Count(clRed), 36 + 36 + 5);
  EXPECT_EQ(Shot().Count(clBlue), 64);

  canvas.GetBrush().SetColor(clLime);
  canvas.FrameRect({20, 0, 25, 5});
  EXPECT_EQ(Shot().Count(clLime), 16);

  canvas.GetPen().SetStyle(psClear);
  canvas.GetBrush().SetColor(clBtnFace);
  canvas.Ellipse({0, 15, 20, 35});
  canvas.Polygon(std::array<TPoint, 3>{{{20, 20}, {40, 20}, {40, 40}}});
  EXPECT_EQ(Shot().Count(clRed), 36 + 36 + 5);
  EXPECT_EQ(Shot().GetPixel(10, 25), GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(Shot().GetPixel(35, 25), GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(canvas.GetPixel(0, 15), clWhite);
  EXPECT_EQ(canvas.GetPixel(40, 0), clNone);
}

TEST_F(Canvas, AnAlternatePenSetsEveryOtherPixel) {
  TCanvas canvas(DC());
  canvas.GetPen().SetColor(clRed);
  canvas.GetPen().SetStyle(psAlternate);
  canvas.GetPen().SetWidth(3);
  canvas.MoveTo(0, 5);
  canvas.LineTo(20, 5);
  EXPECT_EQ(Shot().Count(clRed), 10);
  EXPECT_EQ(canvas.GetPixel(0, 5), clRed);
  EXPECT_EQ(canvas.GetPixel(1, 5), clWhite);

  canvas.GetPen().SetStyle(psUserStyle);
  canvas.GetPen().SetWidth(1);
  canvas.MoveTo(0, 15);
  canvas.LineTo(20, 15);
  EXPECT_EQ(Shot().Count(clRed), 10 + 20);
}

TEST_F(Canvas, TextHasTheFontsColourAndASolidBrushBehindIt) {
  TCanvas canvas(DC());
  canvas.GetFont().SetColor(clRed);
  canvas.GetFont().SetHeight(-30);
  canvas.GetBrush().SetColor(clBlue);
  canvas.GetBrush().SetStyle(bsClear);
  canvas.TextOut(0, 0, L"H");
  EXPECT_GT(Shot().Count(clRed), 20);
  EXPECT_EQ(Shot().Count(clBlue), 0);

  canvas.GetBrush().SetStyle(bsSolid);
  TRect rect{0, 0, 40, 40};
  canvas.DrawText(L"H", rect, 0);
  EXPECT_GT(Shot().Count(clBlue), 100);
  canvas.DrawText(L"H", rect, DT_CALCRECT);
  EXPECT_EQ(rect.Size(), canvas.TextExtent(L"H"));

  canvas.SetHandle(nullptr);
  EXPECT_EQ(rect.Size(), canvas.TextExtent(L"H"));
}

TEST_F(Canvas, KeepsWhatASavedStateBringsBack) {
  const TSelection original = Selection();
  TCanvas canvas(DC());
  UseOwnObjects(canvas, 2);
  const TSelection first = Selection();
  {
    const TSavedDC saved(DC());
    UseOwnObjects(canvas, 3);
    canvas.GetBrush().SetStyle(bsSolid);
    canvas.GetHandle();
  }
  EXPECT_EQ(Selection(), first);
  canvas.FillRect({0, 0, 2, 2});
  EXPECT_EQ(Shot().Count(3), 4);
  canvas.SetHandle(nullptr);
  EXPECT_EQ(Selection(), original);
}

TEST_F(Canvas, TwoShareAContextAndLeaveInAnyOrder) {
  const TSelection original = Selection();
  for (const int leavesFirst : {0, 1}) {
    std::array<TCanvas, 2> canvases;
    for (TCanvas& canvas : canvases) {
      canvas.SetHandle(DC());
      UseOwnObjects(canvas, 2);
    }
    canvases[leavesFirst].SetHandle(nullptr);
    EXPECT_EQ(Selection()[0], canvases[1 - leavesFirst].GetFont().GetHandle());
    canvases[1 - leavesFirst].SetHandle(nullptr);
    EXPECT_EQ(Selection(), original);
  }
}

TEST_F(Canvas, LeaksNothingEvenWhenItsContextIsDeleted) {
  const auto exercise = [&] {
    TCanvas canvas(DC());
    UseOwnObjects(canvas, 2);
    const int inUse = test::CountGdiObjects();
    for (int size = 3; size < 20; ++size) UseOwnObjects(canvas, size);
    EXPECT_EQ(test::CountGdiObjects(), inUse);

    TMemoryDC doomed(CreateCompatibleDC(nullptr));
    canvas.SetHandle(doomed.Get());
    UseOwnObjects(canvas, 2);
    doomed.Reset();
    UseOwnObjects(canvas, 3);
    canvas.TextOut(0, 0, L"gone");
  };
  exercise();
  const int before = test::CountGdiObjects();
  exercise();
  EXPECT_EQ(test::CountGdiObjects(), before);
}

TEST(Font, ReportsEachRealChangeOnceAndLast) {
  TFont bold;
  bold.SetStyle({fsBold});
  bold.SetColor(clRed);
  auto font = std::make_unique<TFont>();
  font->GetHandle();
  int changes = 0;
  font->OnChange = [&](TObject*) { ++changes; };
  font->Assign(bold);
  font->Assign(bold);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(font->GetColor(), clRed);
  LOGFONTW described{};
  GetObjectW(font->GetHandle(), sizeof described, &described);
  EXPECT_EQ(described.lfWeight, FW_BOLD);

  font->SetSize(12);
  EXPECT_LT(font->GetHeight(), -12);
  EXPECT_EQ(font->GetSize(), 12);
  font->OnChange = [&](TObject*) { font.reset(); };
  font->SetName(L"Arial");
  EXPECT_FALSE(font);
}

}  // namespace
}  // namespace lumora::host
