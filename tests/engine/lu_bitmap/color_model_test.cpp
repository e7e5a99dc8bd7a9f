/*
 * Checks colour arithmetic by worked values, first on single colours and then on whole bitmaps.
 * The bitmap filters keep each pixel's alpha and pass over pixels with alpha 0, whereas the hue,
 * saturation and brightness functions for single colours return opaque results.
 */
#include <climits>

#include "engine/lu_bitmap.h"
#include "tests/support/support.h"

namespace lumora::test {
namespace {

TEST(ColorModel, WorkedValues) {
  // In 16 bits 0x80 becomes 16, 32 and 16 in fields of 5, 6 and 5 bits, which is 0x8410.
  // ChangeColor clamps colours but wraps alpha: 0x80 + 200 is 328, less 256 is 0x48. SetHue caps
  // 999 at 255, a full turn back to red.
  const std::pair<std::uint32_t, std::uint32_t> cases[] = {
      {luColorToColor16(0xFF808080), 0x8410},
      {luColorToColor16(0xFFFF0408), 0xF821},
      {luColorToColor15(0xFFFF0810), 0x7C22},
      {MulDiv16(65535, 65534, 65535), 65534},
      {MulDiv16(3, 5, 0), 65535},
      {MulDiv16(0, 0, 0), 65535},
      {HSLtoRGB(0, 1, 0.5F), luRed},
      {HSLtoRGB(0.3F, 0, 0.5F), 0xFF808080},
      {ChangeColor(0x80102030, 250, -40, 0, 200), 0x48FF0030},
      {SunkenColor(0x80102030, 1, 2, 3, 4), 0x7C0F1E2D},
      {SunkenColor(0x80102030, 0x18), 0x80000818},
      {StdChangeColor(RGBToColor(1, 2, 3), 16, 32, 48, 99), 0x332211},
      {ChangeBrightness(0x001020F0, 0x20), 0xFF3040FF},
      {ChangeBrightness(0x001020F0, INT32_MAX), luWhite},
      {SetHue(0x10FF0000, 85), luLime},
      {SetHue(luBlue, 999), luRed},
      {ChangeHue(luRed, -85), luBlue},
      {ChangeHue(luRed, 256), 0xFFFF0600},
      {ChangeSat(luRed, -255), 0xFF808080},
      {ChangeSat(luRed, 51), 0xFF996666},
      // A hue turns by the amount modulo 255; a saturation stops at its ends.
      {ChangeHue(luRed, INT_MAX), ChangeHue(luRed, 127)},
      {ChangeHue(luRed, INT_MIN), ChangeHue(luRed, -128)},
      {ChangeSat(luRed, INT_MIN), 0xFF808080},
      {ChangeSat(0xFF808080, INT_MAX), ChangeSat(0xFF808080, 255)},
      {ChangeSat(0xFF808080, INT_MIN), 0xFF808080},
  };
  for (const auto& row : cases) EXPECT_EQ(row.first, row.second) << "row " << &row - cases;
}

TEST(ColorModel, FiltersKeepTheAlphaAndPassOverInvisiblePixels) {
  TluBitmap bitmap(2, 1);
  bitmap.SetPixel(0, 0, 0x00FF0000);
  bitmap.SetPixel(1, 0, 0x40C81F1E);
  bitmap.ChangeBitmapHue(0);  // ChangeHue would round the hue.
  EXPECT_EQ(bitmap.GetPixel(1, 0), 0x40C81F1EU);
  bitmap.SetBitmapHue(85);
  EXPECT_EQ(bitmap.GetPixel(1, 0), 0x401EC81EU);
  bitmap.ChangeBitmapHue(85);
  bitmap.ChangeBitmapBrightness(2);
  EXPECT_EQ(bitmap.GetPixel(1, 0), 0x402020CAU);
  // The channels 0x20 and 0xCA give a saturation of 170 / 234, about 185 of 255, so this removes
  // it all and leaves the mean, 0x75.
  bitmap.ChangeBitmapSat(-185);
  EXPECT_EQ(bitmap.GetPixel(1, 0), 0x40757575U);
  EXPECT_EQ(bitmap.GetPixel(0, 0), 0x00FF0000U);
}

TEST(ColorModel, ReflectionsFlipAndFade) {
  const std::pair<void (TluBitmap::*)(), std::array<TluColor, 4>> cases[] = {
      {&TluBitmap::Reflection, {85, 42, 0, 0}},
      {&TluBitmap::Reflection2, {63, 32, 0, 0}},
      {&TluBitmap::Reflection3, {127, 64, 0, 0}}};
  for (const auto& [reflect, alphas] : cases) {
    // The first call meets an empty bitmap and has to do nothing. After the second, row y holds
    // the colour of row 3 - y, and only the upper half keeps any alpha.
    TluBitmap bitmap;
    (bitmap.*reflect)();
    bitmap.SetSize(1, 4);
    for (int y = 0; y < 4; ++y) bitmap.SetPixel(0, y, AlphaMask | y);
    (bitmap.*reflect)();
    for (int y = 0; y < 4; ++y) EXPECT_EQ(bitmap.GetPixel(0, y), alphas[y] << 24 | (3 - y));
  }
}

}  // namespace
}  // namespace lumora::test
