/*
 * Checks resizing, filling, drawing and assigning of TluBitmap against exact pixel values. Drawing
 * is tried on two kinds of target: the context of a TluBitmap, and that of TForeignSection, a
 * plain section belonging to no such bitmap. SetLine writes a one-row image, while PixelsOf and
 * Colors read results back; alpha is dropped before the two kinds are compared. For clipping to
 * regions, the system's own FillRect supplies the expected picture.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/lu_bitmap.h"
#include "engine/lu_bitmap/registry.h"
#include "engine/lu_winapi.h"
#include "host/core/exceptions.h"
#include "host/graphics/bitmap.h"
#include "host/graphics/picture.h"
#include "tests/support/handle_counts.h"

namespace lumora {
namespace {

using TLine = TArrayOfluColor;

// Its width, INT_MAX - INT_MIN, does not fit in an int, so whatever receives it has to clip before
// subtracting in int.
constexpr TRect Everything{INT_MIN, INT_MIN, INT_MAX, INT_MAX};

void SetLine(TluBitmap& bitmap, const TLine& line) {
  bitmap.SetSize(static_cast<int>(line.size()), 1);
  std::ranges::copy(line, bitmap.GetBits());
}

TLine PixelsOf(const TluBitmap& bitmap) {
  const auto all = bitmap.GetPixels();
  return {all.begin(), all.end()};
}

/// A section in a context that is no TluBitmap's; top-down for a negative height.
struct TForeignSection {
  TForeignSection(int width, int height) : Count(width * std::abs(height)) {
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    // Bits is set to memory that the section owns, so it is valid only as long as Section is.
    Section.Reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &Bits, nullptr, 0));
    SelectObject(DC.Get(), Section.Get());
  }
  /// In memory order, without alpha.
  TLine Colors() const {
    // GDI may still hold drawing back in its batch, and reading Bits directly would miss it.
    GdiFlush();
    TLine result(static_cast<TluColor*>(Bits), static_cast<TluColor*>(Bits) + Count);
    for (TluColor& color : result) color &= ~AlphaMask;
    return result;
  }

  int Count;
  void* Bits = nullptr;
  TBitmapHandle Section;
  // Declared last and so destroyed first: a bitmap cannot be deleted while it is selected in a
  // context.
  TMemoryDC DC{CreateCompatibleDC(nullptr)};
};

TEST(LuColor, ConvertsFromAndToTheHost) {
  EXPECT_EQ(luColor(clRed, 255), 0xFEFF0000);
  EXPECT_EQ(luColor(clRed, 0), 0xFFFF0000);
  EXPECT_EQ(ToRGB(luColor(clBtnFace, 0)), static_cast<TColor>(GetSysColor(COLOR_BTNFACE)));
  // Channels are clamped: 300 becomes 0xFF and -5 becomes 0, while 20 and 128 pass as 0x14 and
  // 0x80.
  EXPECT_EQ(luColor(300, -5, 20, 128), 0x80FF0014);
  // Red and blue change places, and the top byte 0x44 gives way to 0xFF.
  EXPECT_EQ(FromRGB(0x44332211), 0xFF112233);
  EXPECT_EQ(luColor(TluColorRec{0x80112233}), 0x00332211);
}

TEST(LuBitmap, OnlyANewSizeReplacesThePixels) {
  TluBitmap bitmap;
  TCanvas& canvas = bitmap.GetCanvas();
  // Negative sizes count by magnitude, so this makes a 2 x 2 bitmap.
  bitmap.SetSize(-2, -2);
  canvas.SetPixel(1, 0, clRed);
  // A size with a zero side is ignored and an equal size keeps the pixels, so the red one must
  // survive all three calls.
  for (const TSize size : {TSize{0, 10}, {10, 0}, {2, 2}}) bitmap.SetSize(size.Width, size.Height);
  for (const TPoint outside : {TPoint{-1, 1}, {2, 0}, {0, 2}}) {
    bitmap.SetPixel(outside.X, outside.Y, 7);
    EXPECT_EQ(bitmap.GetPixel(outside.X, outside.Y), 0U);
  }
  EXPECT_EQ(PixelsOf(bitmap), (TLine{0, 0xFF0000, 0, 0}));
  bitmap.SetSize(3, 1);
  EXPECT_EQ(PixelsOf(bitmap), TLine(3));
  EXPECT_EQ(FindBitmapByDC(canvas.GetHandle()), &bitmap);
}

TEST(LuBitmap, AnImpossibleSizeLeavesItEmpty) {
  TluBitmap bitmap;
  TCanvas& canvas = bitmap.GetCanvas();
  // Counted while the bitmap is empty, the state to which each failed resize must return; a
  // section left behind would raise the final count.
  const int objects = test::CountGdiObjects();
  // 65536 x 65536 is 2^32 pixels, which wraps to 0 in 32 bits, and INT_MIN has no positive
  // counterpart in an int.
  for (const TSize size : {TSize{65536, 65536}, {INT_MIN, 1}, {INT_MAX, INT_MAX}}) {
    bitmap.SetSize(2, 2);
    const HDC dc = bitmap.GetDC();
    try {
      bitmap.SetSize(size.Width, size.Height);
      ADD_FAILURE();
    } catch (const Exception& error) {
      EXPECT_STREQ(error.what(), "Can't allocate the DIB handle");
    }
    EXPECT_TRUE(bitmap.Empty());
    EXPECT_EQ(bitmap.GetRect(), TRect{});
    EXPECT_EQ(canvas.PeekHandle(), nullptr);
    EXPECT_EQ(FindBitmapByDC(dc), nullptr);
  }
  EXPECT_EQ(test::CountGdiObjects(), objects);
}

TEST(LuBitmap, FindsKeyedAndTranslucentPixels) {
  TluBitmap bitmap;
  SetLine(bitmap, {0xFF152535, 0xFF162030, 0xFE0B1B2B});
  // Clipped to the bitmap, this covers columns 0 and 1, both opaque; the alpha of 0xFE is in
  // column 2.
  bitmap.CheckingAlphaBlend({-5, -5, 2, 9});
  EXPECT_FALSE(bitmap.GetAlphaBlend());
  bitmap.CheckingAlphaBlend();
  EXPECT_TRUE(bitmap.GetAlphaBlend());
  // The key matches within 5 per channel, even at alpha 0xFE: 0x15 - 0x10 and 0x10 - 0x0B are 5,
  // but 0x16 - 0x10 is 6, so the middle pixel stays.
  bitmap.CheckingTransparent(0xFF102030);
  EXPECT_TRUE(bitmap.GetTransparent());
  EXPECT_EQ(PixelsOf(bitmap), (TLine{luTransparent, 0xFF162030, luTransparent}));
  // Only column 2 is searched, which now holds luTransparent; the exact match in column 1 lies
  // outside.
  bitmap.CheckingTransparent({2, 0, 9, 9}, 0xFF162030);
  EXPECT_FALSE(bitmap.GetTransparent());

  bitmap.SetAlpha(0x20, {-5, -5, 2, 2});
  // Each channel is capped at the alpha: 0x20162030 becomes 0x20162020, and the last pixel, with
  // alpha 0, becomes 0.
  bitmap.CheckRGBA();
  EXPECT_EQ(PixelsOf(bitmap), (TLine{0x20200020, 0x20162020, 0}));
}

TEST(LuBitmap, FillsAndMerges) {
  TluBitmap bitmap(3, 1);
  bitmap.FillRect(Everything, luBlue);
  // Without alpha blending a fill overwrites, so even alpha 0 is stored. With it, the next fill
  // mixes alpha like a colour: 0x80 over 0xFF gives 0xBF.
  bitmap.FillRect({-5, -5, 1, 3}, 0x00FF0000);
  bitmap.SetAlphaBlend(true);
  bitmap.FillRect({1, 0, 2, 1}, 0x80FF0000);
  EXPECT_EQ(PixelsOf(bitmap), (TLine{0x00FF0000, 0xBF7F007F, luBlue}));

  TluBitmap under;
  SetLine(under, {0x12345678, luBlue, luRed, luRed});
  bitmap.SetPixel(1, 0, 0x80FF0000);
  bitmap.MergeDraw(under, INT_MAX, INT_MAX, Everything);
  // MergeDraw puts the other image beneath. Source and target both start at (-2, -1), so column 0
  // meets column 0: alpha 0 shows 0x12345678, half red mixes with blue, and opaque blue hides the
  // red.
  bitmap.MergeDraw(under, -2, -1, {-2, -1, 9, 9});
  EXPECT_EQ(PixelsOf(bitmap), (TLine{0x12345678, 0xBF7F007F, luBlue}));
}

TEST(LuBitmapDraw, TheSourceFlagsChooseTheModeOnEveryTarget) {
  // Without flags pixels are copied with their alpha. The key alone skips luPurple and makes the
  // red opaque. With both flags blending wins and luPurple is drawn.
  const struct {
    bool AlphaBlend, Transparent;
    TLine Expected;
  } cases[] = {{false, false, {luBlue, 0x80FF0000, luPurple}},
               {false, true, {luBlue, luRed, luBlue}},
               {true, true, {luBlue, 0xBF7F007F, luPurple}}};
  TluBitmap source;
  SetLine(source, {0x80FF0000, luPurple});
  for (const auto& c : cases) {
    source.SetAlphaBlend(c.AlphaBlend);
    source.SetTransparent(c.Transparent);
    TluBitmap target(3, 1);
    target.Clear(luBlue);
    TForeignSection drawn(3, 1);
    TForeignSection tiled(3, 1);
    target.Draw(drawn.DC.Get(), 0, 0);
    target.Draw(tiled.DC.Get(), 0, 0);

    source.Draw(target.GetCanvas(), 1, 0);
    source.Draw(drawn.DC.Get(), 1, 0);
    source.Tile(tiled.DC.Get(), {1, 0, 3, 1}, source.GetRect());
    EXPECT_EQ(PixelsOf(target), c.Expected);
    target.SetAlpha(0);
    EXPECT_EQ(drawn.Colors(), PixelsOf(target));
    EXPECT_EQ(tiled.Colors(), PixelsOf(target));
  }
}

TEST(LuBitmapDraw, KeysWithAndWithoutTheSystemsRoutine) {
  TluBitmap source;
  SetLine(source, {luRed, luTransparent});
  source.SetTransparent(true);
  for (const bool available : {true, false}) {
    // With a null pointer Draw has to leave out the key colour without the system's routine, to
    // the same result.
    const TScopedValue routine(winapi::TransparentBltFunc,
                               available ? winapi::TransparentBltFunc : nullptr);
    TForeignSection target(2, 1);
    source.Draw(target.DC.Get(), 0, 0);
    EXPECT_EQ(target.Colors(), (TLine{0xFF0000, 0}));
  }
}

TEST(LuBitmapDraw, HonoursTheOriginsAndClippingOfABitmapsContext) {
  TluBitmap source;
  SetLine(source, {1, 2, 3, 4, 5});
  TluBitmap target(6, 1);
  const HDC dc = target.GetDC();
  // Logical x becomes x - 10 + 3 and y becomes y - 20 + 4, so (8, 16) is device (1, 0) and the
  // clip ends at device column 5.
  SetWindowOrgEx(dc, 10, 20, nullptr);
  SetViewportOrgEx(dc, 3, 4, nullptr);
  IntersectClipRect(dc, 0, 0, 12, 99);
  source.Draw(dc, 8, 16);
  EXPECT_EQ(PixelsOf(target), (TLine{0, 1, 2, 3, 4, 0}));
  // Logical column 9 is device column 2, which keeps its old 2 while its neighbours are drawn
  // anew.
  ExcludeClipRect(dc, 9, 0, 10, 99);
  source.Draw(dc, 7, 16);
  EXPECT_EQ(PixelsOf(target), (TLine{1, 2, 2, 4, 5, 0}));
}

/// Gives a context a meta region, a clip region, both or neither, each of two rectangles; then
/// moves its origin, which leaves the regions where they are.
void Clip(HDC dc, bool meta, bool clip) {
  const auto select = [dc](const TRect& a, const TRect& b) {
    const TRegionHandle region(CreateRectRgn(a.Left, a.Top, a.Right, a.Bottom));
    const TRegionHandle other(CreateRectRgn(b.Left, b.Top, b.Right, b.Bottom));
    // The union is no single rectangle, so clipping to its bounding box would show.
    CombineRgn(region.Get(), region.Get(), other.Get(), RGN_OR);
    SelectClipRgn(dc, region.Get());
  };
  // Has to come before the clip region: SetMetaRgn folds the current clip region into the meta
  // region and then clears it.
  if (meta) {
    select({0, 0, 5, 3}, {2, 3, 8, 8});
    SetMetaRgn(dc);
  }
  if (clip) select({1, 1, 4, 7}, {4, 2, 7, 5});
  SetWindowOrgEx(dc, 1, 2, nullptr);
}

TEST(LuBitmapDraw, ClipsAsTheSystemDoesToMetaAndClipRegions) {
  // With the origin at (1, 2) this is device (-3, -4) to (9, 8), more than the whole image, so
  // only the regions limit the drawing.
  constexpr TRect Area{-2, -2, 10, 10};
  TluBitmap source(3, 2);
  source.Clear(luRed);
  const TBrushHandle red(CreateSolidBrush(RGB(255, 0, 0)));
  for (const bool meta : {false, true}) {
    for (const bool clip : {false, true}) {
      TluBitmap drawn(8, 8);
      TForeignSection tiled(8, 8);
      // Colors returns memory order, so each result needs a reference with its own row order:
      // top-down for the TluBitmap, bottom-up for the tiled section.
      TForeignSection filledTopDown(8, -8);
      TForeignSection filled(8, 8);
      for (const HDC dc : {drawn.GetDC(), tiled.DC.Get(), filledTopDown.DC.Get(), filled.DC.Get()})
        Clip(dc, meta, clip);
      source.Draw(drawn.GetDC(), Area, {0, 0, 1, 1});
      source.Tile(tiled.DC.Get(), Area, source.GetRect());
      const RECT area = ToSystem(Area);
      ::FillRect(filledTopDown.DC.Get(), &area, red.Get());
      ::FillRect(filled.DC.Get(), &area, red.Get());

      drawn.SetAlpha(0);
      EXPECT_EQ(PixelsOf(drawn), filledTopDown.Colors()) << "meta " << meta << ", clip " << clip;
      EXPECT_EQ(tiled.Colors(), filled.Colors()) << "meta " << meta << ", clip " << clip;
      // Two blank images would be equal as well.
      EXPECT_NE(filled.Colors(), TLine(64)) << "meta " << meta << ", clip " << clip;
    }
  }
}

TEST(LuBitmapDraw, OntoItselfReadsTheOldPixels) {
  TluBitmap bitmap(1, 3);
  std::ranges::copy(TLine{1, 2, 3}, bitmap.GetBits());
  // Copying rows from the top in place would read row 1 after overwriting it and give 1, 1, 1.
  bitmap.Draw(bitmap, 0, 1);
  EXPECT_EQ(PixelsOf(bitmap), (TLine{1, 1, 2}));
}

TEST(LuBitmapDraw, HugeRectanglesCostOnlyWhatIsVisible) {
  TluBitmap source(2, 2);
  source.Clear(luRed);
  for (const int mode : {0, 1, 2}) {
    source.SetTransparent(mode == 1);
    source.SetAlphaBlend(mode == 2);
    // The second rectangle alone spans about 10^10 pixels, so scaling or tiling all of it before
    // clipping would be far too slow.
    for (const TRect& rect : {Everything, TRect{-9, -9, 100000, 100000}}) {
      TForeignSection drawn(2, -2);
      TForeignSection tiled(2, -2);
      source.Draw(drawn.DC.Get(), rect);
      source.Draw(drawn.DC.Get(), INT_MAX, INT_MAX);
      source.Tile(tiled.DC.Get(), rect, source.GetRect());
      EXPECT_EQ(drawn.Colors(), TLine(4, 0xFF0000));
      EXPECT_EQ(tiled.Colors(), TLine(4, 0xFF0000));
    }
  }
}

TEST(LuBitmapDraw, TilesUprightIntoSectionsOfEitherRowOrder) {
  TluBitmap source(2, 2);
  std::ranges::copy(TLine{1, 2, 3, 4}, source.GetBits());
  for (const int height : {3, -3}) {
    TForeignSection target(4, height);
    // Tiles land in columns 1 to 3. A bottom-up section begins with its lowest row, so the
    // untouched row comes first in memory there and last in the top-down one.
    SetViewportOrgEx(target.DC.Get(), 1, 0, nullptr);
    source.Tile(target.DC.Get(), {0, 0, 3, 2}, source.GetRect());
    EXPECT_EQ(target.Colors(), (height > 0 ? TLine{0, 0, 0, 0, 0, 3, 4, 3, 0, 1, 2, 1}
                                           : TLine{0, 1, 2, 1, 0, 3, 4, 3, 0, 0, 0, 0}));
    TSize size;
    int bitCount = 0;
    EXPECT_EQ(GetBitsFromDCFunc(target.DC.Get(), size.Width, size.Height, bitCount), target.Bits);
    EXPECT_EQ(size, (TSize{4, height}));
  }
}

TEST(LuBitmapDraw, TileClipDrawsWholeTiles) {
  TluBitmap source;
  SetLine(source, {1, 2});
  TluBitmap target(6, 1);
  // The clip only picks tiles: column 3 lies in the tile over columns 2 and 3, which is drawn
  // whole. An empty clip picks all tiles, and the area cuts the last at column 5.
  source.TileClip(target, {0, 0, 5, 1}, source.GetRect(), {3, 0, 4, 1});
  EXPECT_EQ(PixelsOf(target), (TLine{0, 0, 1, 2, 0, 0}));
  source.TileClip(target.GetCanvas(), {0, 0, 5, 1}, source.GetRect(), {});
  EXPECT_EQ(PixelsOf(target), (TLine{1, 2, 1, 2, 1, 0}));
}

TEST(LuBitmapAssign, KeepsAlphaExceptThroughAPicture) {
  const TLine line{0x00112233, 0x80FF00FF};
  TluBitmap original;
  SetLine(original, line);
  TPicture picture;
  picture.Assign(original);

  TluBitmap bitmap;
  // The bitmap inside the picture passes its alpha on; assigning the picture itself, further down,
  // makes the pixels opaque.
  bitmap.Assign(picture.GetBitmap());
  bitmap.SetName(L"Glyph");
  TluBitmap copy;
  copy.Assign(bitmap);
  // Empty sources leave the pixels, the flag and the name as they were.
  copy.Assign(TluBitmap());
  copy.Assign(TPicture());
  EXPECT_THROW(copy.Assign(TPersistent()), EConvertError);
  EXPECT_EQ(PixelsOf(copy), line);
  EXPECT_TRUE(copy.GetAlphaBlend());
  EXPECT_EQ(copy.GetName(), L"Glyph");

  bitmap.Assign(picture);
  EXPECT_EQ(PixelsOf(bitmap), (TLine{0xFF112233, luFuchsia}));

  bitmap.Clear(luBlue);
  // The fuchsia pixel of the graphic is not drawn, so the blue stays there.
  bitmap.DrawGraphic(*picture.GetGraphic(), bitmap.GetRect());
  bitmap.SetAlpha(255);
  EXPECT_EQ(PixelsOf(bitmap), (TLine{0xFF112233, luBlue}));
}

}  // namespace
}  // namespace lumora
