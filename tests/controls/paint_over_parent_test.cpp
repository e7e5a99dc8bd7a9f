#include "controls/lu_controls/control_support.h"
#include "engine/lu_bitmap.h"
#include "host/ui/standard/image.h"
#include "host/ui/standard/paint_box.h"
#include "tests/support/colors.h"
#include "tests/support/form_fixture.h"

namespace lumora::test {
namespace {

using host::TCanvas;

// A shape of 100 x 40 on a striped picture, which the buffer must show behind what it paints.
class PaintOverParent : public TFormFixture {
 protected:
  PaintOverParent() {
    TCanvas& canvas = Add<host::TImage>({0, 0, 400, 300})->GetCanvas();
    for (int x = 0; x < 400; x += 10)
      Fill(canvas, Bounds(x, 0, 10, 300), x % 20 ? clSilver : clWhite);
    Control = Add<host::TPaintBox>({35, 20, 135, 60});
  }

  // A cross in control coordinates, and the size of the bitmap that it is drawn on.
  void Draw(TCanvas& canvas) {
    int height = 0, bitCount = 0;
    GetBitsFromDCFunc(canvas.GetHandle(), BufferWidth, height, bitCount);
    Fill(canvas, {0, 18, 100, 22}, clRed);
    Fill(canvas, {48, 0, 52, 40}, clBlue);
  }

  // What PaintOverParent leaves on a page of the control's size, clipped to `clip`.
  TScreenshot Painted(bool buffered, const TRect& clip) {
    TluBitmap page(100, 40);
    page.Clear(luBlack);
    IntersectClipRect(page.GetDC(), clip.Left, clip.Top, clip.Right, clip.Bottom);
    lumora::PaintOverParent(*Control, page.GetCanvas(), buffered,
                            [this](TCanvas& canvas) { Draw(canvas); });
    return {page.GetDC(), page.GetRect()};
  }

  host::TPaintBox* Control = nullptr;
  int BufferWidth = 0;
};

TEST_F(PaintOverParent, BuffersOnlyThePartToBePaintedAndPutsItInPlace) {
  const TScreenshot whole = Painted(true, {0, 0, 100, 40});
  EXPECT_EQ(BufferWidth, 100);
  EXPECT_EQ(whole.GetPixel(2, 5), COLORREF{clSilver}) << "the stripe behind the control";
  EXPECT_EQ(whole.GetPixel(10, 20), COLORREF{clRed});

  for (const TRect clip : {TRect{30, 10, 70, 30}, TRect{0, 0, 5, 40}, TRect{95, 35, 100, 40}}) {
    const TScreenshot part = Painted(true, clip);
    EXPECT_EQ(BufferWidth, clip.Width());
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 100; ++x) {
        const COLORREF expected = clip.Contains({x, y}) ? whole.GetPixel(x, y) : RGB(0, 0, 0);
        ASSERT_EQ(part.GetPixel(x, y), expected) << x << ", " << y << " with " << clip.Left;
      }
    }
  }
}

TEST_F(PaintOverParent, PaintsNothingWhereNothingShowsAndDirectlyUnbuffered) {
  BufferWidth = -1;
  EXPECT_EQ(Painted(true, {0, 0, 0, 0}).Count(RGB(0, 0, 0)), 100 * 40);
  EXPECT_EQ(BufferWidth, -1) << "painted with nothing to show";
  const TScreenshot direct = Painted(false, {0, 0, 100, 40});
  EXPECT_EQ(direct.GetPixel(10, 5), RGB(0, 0, 0));
  EXPECT_EQ(direct.GetPixel(50, 5), COLORREF{clBlue});
}

}  // namespace
}  // namespace lumora::test
