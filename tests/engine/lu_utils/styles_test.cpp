#include "engine/lu_utils.h"
#include "host/graphics/bitmap.h"
#include "tests/support/support.h"

namespace lumora::test {
namespace {

TEST(WindowsVersion, TellsTheReleasesApart) {
  EXPECT_FALSE((TWindowsVersion{6, 1, 7601}.IsWindows8Plus()));
  EXPECT_TRUE((TWindowsVersion{6, 2, 9200}.IsWindows8Plus()));
  EXPECT_TRUE((TWindowsVersion{10, 0, 10240}.IsWindows8Plus()));
  EXPECT_FALSE((TWindowsVersion{10, 0, 21999}.IsWindows11()));
  EXPECT_TRUE((TWindowsVersion{10, 0, 22000}.IsWindows11()));
  EXPECT_GE(GetWindows10BuildNumber(), 2600);
}

TEST(Windows11Border, IsTwoOutlinesAroundAnUntouchedInside) {
  TBitmap bitmap;
  bitmap.SetSize(11, 11);
  TCanvas& canvas = bitmap.GetCanvas();
  canvas.GetBrush().SetColor(clRed);
  canvas.FillRect({0, 0, 11, 11});
  DrawThemeBorderW11(canvas.GetHandle(), {0, 0, 10, 10});
  const TScreenshot image(canvas.GetHandle(), {0, 0, 11, 11});
  EXPECT_EQ(image.GetPixel(9, 9), RGB(0x82, 0x87, 0x90));
  EXPECT_EQ(image.Count(RGB(0x82, 0x87, 0x90)), 36);
  EXPECT_EQ(image.Count(GetSysColor(COLOR_WINDOW)), 28);
}

}  // namespace
}  // namespace lumora::test
