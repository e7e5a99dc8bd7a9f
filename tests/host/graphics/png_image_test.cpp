/*
 * Checks PNG images against pixels that are computed by formula, so the expected result of each
 * fixture follows from its colour type, depth and transparency. Loading, drawing, editing and
 * saving are compared with these values, and an image that was not edited must save the very bytes
 * it was loaded from. Damaged files must raise and leave the image as it was. The last tests cover
 * drawing on a window, passing through pictures, the COM state of a thread, and the other formats
 * that WIC reads.
 */
#include "host/graphics/png_image.h"

#include <objbase.h>

#include <thread>

#include "host/core/exceptions.h"
#include "host/core/stream.h"
#include "host/graphics/picture.h"
#include "host/graphics/wic_image.h"
#include "tests/host/graphics/image_testing.h"
#include "tests/support/support.h"

namespace lumora::host {
namespace {

using namespace test;

struct TFixture {
  std::string Name;
  TPngColorType Type;
  int Depth;
  TPngTransparencyMode Mode;

  /// The pixel that make_images.py wrote.
  std::uint32_t Pixel(int x, int y) const {
    // One bit has two levels, and the other depths use four: 0, 0x55, 0xAA and 0xFF. At four
    // levels Pixel(1, 0) has the levels 1, 2 and 3 in its colour channels, which is 0x55AAFF.
    const int levels = Depth == 1 ? 2 : 4;
    const auto level = [&](int channel) -> std::uint32_t {
      return (x + 2 * y + channel) % levels * 255 / (levels - 1);
    };
    const bool grey = Type == pctGrayscale || Type == pctGrayscaleAlpha;
    const std::uint32_t color =
        grey ? level(0) * 0x010101 : level(0) << 16 | level(1) << 8 | level(2);
    if (Mode == ptmPartial) return level(3) << 24 | color;
    // With a colour key the pixels at level 1 are transparent but keep their colour under a zero
    // alpha, so a loader that clears hidden colours would fail the comparison.
    return Mode == ptmBit && (x + 2 * y) % levels == 1 ? color : color | 0xFF000000;
  }

  TArgbImage Image() const {
    // Nine pixels do not fill whole bytes at the low depths: at one bit a row takes two bytes,
    // with seven bits unused.
    TArgbImage image({9, 5});
    for (int y = 0; y < 5; ++y) {
      for (int x = 0; x < 9; ++x) image.GetRow(y)[x] = Pixel(x, y);
    }
    return image;
  }
};

std::vector<TFixture> Fixtures() {
  // This fixture stands apart because its partial transparency belongs to a palette, while `add`
  // gives ptmPartial just to the types with an alpha channel.
  std::vector<TFixture> all{{"palette_8_alpha.png", pctPalette, 8, ptmPartial}};
  const auto add = [&](const std::string& kind, TPngColorType type, std::vector<int> depths) {
    // This relies on the order of the enumerators: the types with an alpha channel come last.
    const bool alpha = type >= pctGrayscaleAlpha;
    for (const int depth : depths) {
      const std::string stem = kind + "_" + std::to_string(depth);
      for (const std::string end : {".png", "_interlaced.png"}) {
        all.push_back({stem + end, type, depth, alpha ? ptmPartial : ptmNone});
        if (!alpha) all.push_back({stem + "_key" += end, type, depth, ptmBit});
        // Leaving the loop after ".png" means that depth 8 alone has interlaced files. Depth 8 of
        // "gray" adds four fixtures, its other depths two each.
        if (depth != 8) break;
      }
    }
  };
  add("gray", pctGrayscale, {1, 2, 4, 8, 16});
  add("rgb", pctRGB, {8, 16});
  add("palette", pctPalette, {1, 2, 4, 8});
  add("grayalpha", pctGrayscaleAlpha, {8, 16});
  add("rgba", pctRGBAlpha, {8, 16});
  return all;
}

TColor ColorOf(std::uint32_t pixel) { return RGBToColor(pixel >> 16, pixel >> 8, pixel); }

TPixels TopRowDrawn(const TGraphic& graphic, TSize size, std::uint32_t background) {
  const auto target = Filled(size, background);
  graphic.Draw(target->GetCanvas(), {0, 0, size.Width, size.Height});
  return RowOf(*target, 0);
}

TEST(PngImage, EveryKindLoadsDrawsAndKeepsItsFile) {
  for (const TFixture& fixture : Fixtures()) {
    SCOPED_TRACE(fixture.Name);
    TPngImage png;
    png.LoadFromBytes(ImageFile(fixture.Name));
    ASSERT_EQ(png.ToArgb(), fixture.Image());
    EXPECT_EQ(png.GetColorType(), fixture.Type);
    EXPECT_EQ(png.GetTransparencyMode(), fixture.Mode);
    // Pixel (1, 0) is at level 1 for any number of levels, so it has the key colour.
    EXPECT_EQ(png.GetTransparentColor(),
              fixture.Mode == ptmBit ? ColorOf(fixture.Pixel(1, 0)) : clNone);
    EXPECT_EQ(png.GetPixels(3, 1), ColorOf(fixture.Pixel(3, 1)));
    // The palette fixture with partial alpha gives an empty row here too: its transparency is no
    // alpha channel.
    EXPECT_EQ(png.GetAlphaScanline(4).size(), fixture.Type >= pctGrayscaleAlpha ? 9U : 0U);
    EXPECT_EQ(CaptureDrawing({9, 5}, [&](TCanvas& canvas) { canvas.Draw(0, 0, png); }),
              Premultiplied(fixture.Image()));
    // An unedited image is saved with its original bytes; encoding it again need not reproduce the
    // file.
    EXPECT_EQ(png.SaveToBytes(), ImageFile(fixture.Name));
  }
}

TEST(PngImage, AChangedImageIsEncodedAnewWithItsTransparency) {
  for (const TFixture& fixture : Fixtures()) {
    SCOPED_TRACE(fixture.Name);
    TPngImage png;
    png.LoadFromBytes(ImageFile(fixture.Name));
    png.SetPixels(0, 0, RGBToColor(1, 2, 3));
    TPngImage loaded;
    loaded.LoadFromBytes(png.SaveToBytes());

    TArgbImage expected = fixture.Image();
    // This pixel is opaque in every fixture, so the edit changes its colour alone.
    expected.GetRow(0)[0] = 0xFF010203;
    EXPECT_EQ(loaded.ToArgb(), expected);
    // A new encoding no longer uses grey or palette types. It is RGB, with a key colour if there
    // was one, or RGBA for partial transparency. The edited image reports that type even before it
    // is loaded again.
    EXPECT_EQ(loaded.GetColorType(), fixture.Mode == ptmPartial ? pctRGBAlpha : pctRGB);
    EXPECT_EQ(loaded.GetColorType(), png.GetColorType());
    EXPECT_EQ(loaded.GetTransparencyMode(), fixture.Mode);
  }
}

TEST(PngImage, ADamagedFileRaisesAndChangesNothing) {
  const TBytes good = ImageFile("palette_2_key.png");
  TPngImage png;
  png.LoadFromBytes(good);
  png.OnChange = [](TObject*) { ADD_FAILURE(); };

  const std::string invalid = "Invalid PNG image: ";
  const std::string damaged = "The picture's data is damaged";
  const std::pair<std::string, std::string> faults[] = {
      {"huge", invalid + "the size is out of range"},
      {"large", invalid + "pixels are missing"},
      {"zero", invalid + "the size is out of range"},
      {"type", invalid + "the colour type 5 is unknown"},
      {"depth", invalid + "colour type 2 (RGB) does not allow a bit depth of 4"},
      {"depth_palette", invalid + "colour type 3 (palette) does not allow a bit depth of 16"},
      {"rows", damaged},
      {"deflate", damaged},
      {"filter", damaged},
  };
  for (const auto& [fault, message] : faults) {
    try {
      png.LoadFromBytes(ImageFile("bad_" + fault + ".png"));
      ADD_FAILURE() << fault;
    } catch (const EInvalidGraphic& error) {
      EXPECT_EQ(error.what(), message) << fault;
    }
  }
  const TBytes other = ImageFile("rgb_8_key.png");
  // Every shorter beginning of the file and every file with one flipped bit per byte must be
  // refused. In a PNG a flip hits the signature, a chunk's length, or something that the chunk's
  // checksum covers, or the checksum itself.
  for (std::size_t at = 0; at < other.size(); ++at) {
    EXPECT_THROW(png.LoadFromBytes(TByteView(other).first(at)), EInvalidGraphic) << at;
    TBytes flipped = other;
    flipped[at] ^= 0x80;
    EXPECT_THROW(png.LoadFromBytes(flipped), EInvalidGraphic) << at;
  }
  EXPECT_EQ(png.SaveToBytes(), good);
  EXPECT_EQ(png.GetColorType(), pctPalette);
  // The key colour makes this pixel transparent, and its colour can still be read.
  EXPECT_EQ(png.GetPixels(1, 0), RGBToColor(0x55, 0xAA, 0xFF));
}

TEST(PngImage, EditsOfACopyShowInItsNextDrawingAndNotInTheOriginal) {
  TPngImage png;
  png.Assign(*Filled({2, 1}, 0x00FF0000));
  EXPECT_EQ(png.GetColorType(), pctRGB);
  // Without an alpha channel there is no row to edit. CreateAlpha below adds one that is opaque at
  // first, so the first drawing looks as before.
  EXPECT_TRUE(png.EditAlphaScanline(0).empty());

  TPngImage copy;
  copy.Assign(png);
  copy.CreateAlpha();
  EXPECT_EQ(TopRowDrawn(copy, {2, 1}, 0), (TPixels{0xFFFF0000, 0xFFFF0000}));
  // The copy has already been drawn, so this edit must also reach whatever was prepared for
  // drawing.
  copy.EditAlphaScanline(0)[1] = 128;
  EXPECT_EQ(TopRowDrawn(copy, {2, 1}, 0), (TPixels{0xFFFF0000, 0x80800000}));
  copy.SetPixels(1, 0, clLime);
  // SetPixels kept the alpha of 128, so lime over blue gives 0x80 green and 255 * 127 / 255 = 0x7F
  // blue.
  EXPECT_EQ(TopRowDrawn(copy, {2, 1}, 0xFF0000FF), (TPixels{0xFFFF0000, 0xFF00807F}));
  EXPECT_EQ(TopRowDrawn(png, {2, 1}, 0), (TPixels{0xFFFF0000, 0xFFFF0000}));
  EXPECT_THROW(copy.SetPixels(2, 0, clRed), EListError);
  EXPECT_THROW(copy.GetAlphaScanline(1), EListError);

  copy.Clear();
  EXPECT_EQ(copy.GetWidth(), 0);
  // The background value 7 comes through unchanged, so an empty image draws nothing.
  EXPECT_EQ(TopRowDrawn(copy, {2, 1}, 7), (TPixels{7, 7}));
}

TEST(PngImage, StretchingIsSmoothAndHiddenColorsDoNotBleed) {
  TPngImage png;
  png.Assign(*Filled({2, 1}, 0xFF0000));
  png.CreateAlpha();
  png.SetPixels(1, 0, clLime);
  png.EditAlphaScanline(0)[1] = 0;
  // The four columns take 1, 3/4, 1/4 and 0 of the red pixel, hence alphas of 0xFF, 0xBF, 0x40 and
  // 0. Mixing premultiplied values keeps the lime under the transparent pixel from showing.
  EXPECT_EQ(TopRowDrawn(png, {4, 3}, 0), (TPixels{0xFFFF0000, 0xBFBF0000, 0x40400000, 0}));
  EXPECT_EQ(TopRowDrawn(png, {1, 1}, 0), (TPixels{0x80800000}));

  const auto target = Filled({1, 1}, 0);
  // Stretched as a whole, the image would take 30,000 * 30,000 * 4 = 3,600,000,000 bytes, while
  // the target shows a single pixel of it.
  png.Draw(target->GetCanvas(), {0, 0, 30000, 30000});
  EXPECT_EQ(RowOf(*target, 0), (TPixels{0xFFFF0000}));
}

TEST(PngImage, BlendsOntoAWindow) {
  HWND window = CreateWindowExW(WS_EX_TOPMOST, L"STATIC", L"", WS_POPUP | WS_VISIBLE | SS_WHITERECT,
                                50, 50, 9, 5, nullptr, nullptr, nullptr, nullptr);
  // The guard is declared before the device context, so the context is released first and the
  // window destroyed after it, even if the test ends early.
  const TScopeGuard close([&] { DestroyWindow(window); });
  Pump();
  TPngImage png;
  png.LoadFromBytes(ImageFile("rgba_8.png"));
  const TWindowDC dc(window);
  // The white background gives the blend a known base.
  PatBlt(dc.Get(), 0, 0, 9, 5, WHITENESS);
  TCanvas(dc.Get()).Draw(0, 0, png);
  const TScreenshot shown(dc.Get(), {0, 0, 9, 5});
  EXPECT_EQ(shown.GetPixel(0, 0), RGB(0, 0x55, 0xAA));
  EXPECT_EQ(shown.GetPixel(1, 0), RGB(255, 255, 255));
  // This pixel is 0xAAFF00 with alpha 0x55. Over white, red is 170 / 3 + 170 = 227, green 255 and
  // blue 170.
  EXPECT_EQ(shown.GetPixel(2, 0), RGB(227, 255, 170));
}

TEST(PngImage, ASubclassGoesThroughPicturesAndStreams) {
  class TOwnPng : public TPngImage {};
  const TBytes file = ImageFile("grayalpha_8.png");
  TMemoryStream stream(file);
  TOwnPng first;
  first.LoadFromStream(stream);
  TPicture picture;
  // The picture stands between two objects of the subclass, and the file's bytes must come out of
  // it unchanged.
  picture.Assign(first);
  TOwnPng second;
  second.Assign(picture);
  EXPECT_EQ(second.SaveToBytes(), file);
  EXPECT_EQ(second.ToArgb(), first.ToArgb());
}

TEST(PngImage, LeavesComAsItFoundIt) {
  const TBytes file = ImageFile("rgb_8.png");
  const auto use = [&] {
    TPngImage png;
    png.LoadFromBytes(file);
    // CreateAlpha changes the image, so that saving has to encode it and both directions are
    // exercised.
    png.CreateAlpha();
    EXPECT_FALSE(png.SaveToBytes().empty());
  };
  // A new thread starts without COM of its own, whatever the thread of the test runner has set up.
  std::thread([&] {
    use();
    // Each of these succeeds with S_OK only on a thread that has wholly left COM.
    for (const DWORD model :
         {COINIT_APARTMENTTHREADED, COINIT_MULTITHREADED, COINIT_APARTMENTTHREADED}) {
      ASSERT_EQ(CoInitializeEx(nullptr, model), S_OK);
      use();
      // S_FALSE means that COM is still initialised in this model, so use() did not undo the
      // caller's initialisation. It counts as a success as well, which is why CoUninitialize is
      // called twice.
      ASSERT_EQ(CoInitializeEx(nullptr, model), S_FALSE);
      CoUninitialize();
      CoUninitialize();
    }
  }).join();
}

TEST(WICImage, PicturesLoadDrawAndKeepTheOtherFormats) {
  for (const std::string name : {"red_blue.jpg", "red_blue.gif", "red_blue.tif"}) {
    SCOPED_TRACE(name);
    const TBytes file = ImageFile(name);
    TPicture loaded;
    loaded.LoadFromFile(DataPath("images/" + name).wstring());
    TPicture picture;
    picture.Assign(loaded);
    TGraphic& graphic = *picture.GetGraphic();
    EXPECT_TRUE(Is<TWICImage>(&graphic));
    // Half a file must fail on a graphic that already holds an image, and the next check shows
    // that it kept the original bytes.
    EXPECT_THROW(graphic.LoadFromBytes(TByteView(file).first(file.size() / 2)), EInvalidGraphic);
    EXPECT_EQ(graphic.SaveToBytes(), file);
    const TPixels row = TopRowDrawn(graphic, {32, 16}, 0);
    // Raw pixels have red above blue, unlike canvas colours. The mask drops the low three bits of
    // each channel, where lossy formats may differ, and compares alpha in full.
    EXPECT_EQ(row[2] & 0xFFF8F8F8, 0xFFF80000);
    EXPECT_EQ(row[29] & 0xFFF8F8F8, 0xFF0000F8);
  }
}

}  // namespace
}  // namespace lumora::host
