#include "host/graphics/bitmap.h"

#include <cstring>

#include "host/core/exceptions.h"
#include "tests/support/support.h"

namespace lumora::host {
namespace {

test::TScreenshot Shot(const TBitmap& bitmap) {
  return {bitmap.GetCanvas().GetHandle(), {0, 0, bitmap.GetWidth(), bitmap.GetHeight()}};
}

/// A file of 5 x 3 white pixels, the top-left one black.
TBytes SmallFile(TPixelFormat format) {
  TBitmap bitmap(5, 3, format);
  bitmap.GetCanvas().SetPixel(0, 0, clBlack);
  return bitmap.SaveToBytes();
}

TBytes Patched(TBytes bytes, std::size_t offset, std::uint32_t value) {
  std::memcpy(&bytes[offset], &value, sizeof value);
  return bytes;
}

// Where a file holds its fields.
constexpr std::size_t PixelsAt = 10, HeaderSizeAt = 14, WidthAt = 18, HeightAt = 22, DepthAt = 28,
                      CompressionAt = 30, ImageSizeAt = 34, ColorsAt = 46;

TEST(Bitmap, EveryFormatSurvivesSavingResizingAndConversion) {
  for (const TPixelFormat format :
       {pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit}) {
    SCOPED_TRACE(format);
    TBitmap bitmap;
    bitmap.LoadFromBytes(SmallFile(format));
    EXPECT_EQ(bitmap.GetPixelFormat(), format == pfDevice ? pf24bit : format);
    bitmap.SetSize(11, 2);
    bitmap.SetHeight(4);
    bitmap.SetPixelFormat(pf32bit);
    EXPECT_EQ(Shot(bitmap).GetPixel(0, 0), RGB(0, 0, 0));
    EXPECT_EQ(Shot(bitmap).Count(clWhite), 11 * 4 - 1);
  }
}

TEST(Bitmap, AlphaSurvivesSavingCopyingAndResizing) {
  TBitmap bitmap(2, 2, pf32bit);
  const std::uint32_t pixel = 0x80112233;
  std::memcpy(bitmap.GetScanLine(1), &pixel, sizeof pixel);
  EXPECT_EQ(bitmap.GetCanvas().GetPixel(0, 1), RGBToColor(0x11, 0x22, 0x33));
  bitmap.LoadFromBytes(bitmap.SaveToBytes());
  TBitmap copy;
  copy.Assign(bitmap);
  copy.SetWidth(3);
  EXPECT_EQ(std::memcmp(copy.GetScanLine(1), &pixel, sizeof pixel), 0);
  EXPECT_THROW(copy.GetScanLine(2), EInvalidOperation);
}

TEST(Bitmap, PaletteGivesIndicesTheirColours) {
  TBitmap bitmap(0, 0, pf8bit);
  bitmap.SetPalette({clRed, clBlue});
  bitmap.SetSize(2, 1);
  bitmap.GetScanLine(0)[0] = 1;
  EXPECT_EQ(bitmap.GetCanvas().GetPixel(0, 0), clBlue);
  bitmap.SetPalette({clRed, clOlive});
  EXPECT_EQ(bitmap.GetCanvas().GetPixel(0, 0), clOlive);
  bitmap.LoadFromBytes(bitmap.SaveToBytes());
  EXPECT_EQ(bitmap.GetCanvas().GetPixel(0, 0), clOlive);
}

TEST(Bitmap, DrawsStretchedAndLeavesOutTheBottomLeftColour) {
  TBitmap source(2, 2, pf32bit);
  source.GetCanvas().SetPixel(1, 0, clRed);
  source.GetScanLine(0)[3] = 0xFF;
  MoveWindowOrg(source.GetCanvas().GetHandle(), 7, 7);
  for (const bool transparent : {false, true}) {
    source.SetTransparent(transparent);
    TBitmap dest(6, 6);
    dest.GetCanvas().GetBrush().SetColor(clBlue);
    dest.GetCanvas().FillRect({0, 0, 6, 6});
    dest.GetCanvas().StretchDraw({1, 1, 5, 5}, source);
    EXPECT_EQ(Shot(dest).Count(clRed), 4);
    EXPECT_EQ(dest.GetCanvas().GetPixel(4, 1), clRed);
    EXPECT_EQ(Shot(dest).Count(clWhite), transparent ? 0 : 12);
  }
}

TEST(Bitmap, AdoptsSystemBitmaps) {
  TBitmap bitmap;
  const std::uint32_t colors[] = {0xFF0000, 0x0000FF};
  bitmap.SetHandle(TBitmapHandle(CreateBitmap(1, 2, 1, 32, colors)));
  EXPECT_EQ(bitmap.GetHandleType(), bmDDB);
  EXPECT_EQ(bitmap.GetCanvas().GetPixel(0, 0), clRed);
  EXPECT_EQ(bitmap.GetTransparentColor(), clBlue);

  const std::uint16_t bits = 0x0080;
  bitmap.SetHandle(TBitmapHandle(CreateBitmap(2, 1, 1, 1, &bits)));
  EXPECT_TRUE(bitmap.GetMonochrome());
  EXPECT_EQ(bitmap.GetCanvas().GetPixel(0, 0), clWhite);
  EXPECT_EQ(bitmap.GetCanvas().GetPixel(1, 0), clBlack);
}

TEST(Bitmap, LoadsRunLengthFiles) {
  TBytes file = Patched(Patched(SmallFile(pf8bit), CompressionAt, BI_RLE8), ImageSizeAt, 0);
  file.resize(file.size() - 8 * 3);
  file.insert(file.end(), {5, 9, 0, 0, 200, 12, 0, 1});  // The second run overshoots its row.
  TBitmap bitmap;
  bitmap.LoadFromBytes(file);
  EXPECT_EQ(bitmap.GetCanvas().GetPixel(4, 2), clRed);
  EXPECT_EQ(Shot(bitmap).Count(clBlue), 5);
}

TEST(Bitmap, BadInputChangesNothing) {
  const TBytes good = SmallFile(pf4bit);
  TBitmap bitmap;
  bitmap.LoadFromBytes(good);
  bitmap.OnChange = [](TObject*) { ADD_FAILURE(); };
  for (std::size_t size = 0; size < good.size(); ++size) {
    EXPECT_THROW(bitmap.LoadFromBytes(TByteView(good).first(size)), EInvalidGraphic) << size;
  }
  const std::pair<std::size_t, std::uint32_t> faults[] = {{0, 0},
                                                          {PixelsAt, 20},
                                                          {PixelsAt, ~0U},
                                                          {HeaderSizeAt, 16},
                                                          {HeaderSizeAt, ~0U},
                                                          {WidthAt, 0},
                                                          {WidthAt, ~0U},
                                                          {WidthAt, INT32_MAX},
                                                          {HeightAt, 0},
                                                          {HeightAt, INT32_MAX},
                                                          {HeightAt, 0x80000000},
                                                          {DepthAt, 7},
                                                          {CompressionAt, BI_RLE8},
                                                          {CompressionAt, BI_BITFIELDS},
                                                          {ColorsAt, 0x40000000}};
  for (const auto& [offset, value] : faults) {
    EXPECT_THROW(bitmap.LoadFromBytes(Patched(good, offset, value)), EInvalidGraphic)
        << offset << ": " << value;
  }
  EXPECT_THROW(bitmap.SetSize(INT32_MAX, INT32_MAX), EOutOfResources);
  EXPECT_THROW(bitmap.SetPixelFormat(pfCustom), EInvalidGraphic);
  EXPECT_THROW(bitmap.LoadFromResourceName(nullptr, L"MISSING"), EResNotFound);
  EXPECT_EQ(bitmap.SaveToBytes(), good);
}

TEST(Bitmap, LoadsAResource) {
  // The standard tool-bar images, which every version of the common controls has.
  const TModuleHandle module(LoadLibraryW(L"comctl32.dll"));
  TBitmap loaded;
  loaded.LoadFromResourceName(module.Get(), L"#120");
  TBitmap expected;
  expected.SetHandle(TBitmapHandle(LoadBitmapW(module.Get(), MAKEINTRESOURCEW(120))));
  ASSERT_FALSE(expected.IsEmpty());
  EXPECT_TRUE(test::SameImage(Shot(loaded), Shot(expected)));
}

}  // namespace
}  // namespace lumora::host
