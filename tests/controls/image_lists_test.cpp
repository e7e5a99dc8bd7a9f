/*
 * Checks the components that store images: the PNG list, which mirrors its items in a system image
 * list, the PNG storage, which keeps them at their own size, and the picture list. The tests fill
 * them in code, send them through the form writer and reader, and draw them into an ARGB image to
 * count pixels. The disabled look is checked apart from them, on PNG files of several color types.
 */
#include "controls/lu_imagelist.h"
#include "controls/lu_pngimagelist.h"
#include "host/core/exceptions.h"
#include "host/core/form_reader.h"
#include "host/core/form_writer.h"
#include "host/graphics/bitmap_pixels.h"
#include "host/graphics/canvas.h"
#include "tests/support/support.h"

namespace lumora::test {
namespace {

void Load(TPngImage& png, const std::string& name) {
  png.LoadFromFile(DataPath("images/" + name + ".png").wstring());
}

TEST(PngImageList, CountAndSystemListFollowThePngs) {
  const auto list = CreateOwned<TluPngImageList>();
  TluPngImageItems& items = list->GetPngImages();
  // The three counts must agree after every change, and an item without a PNG takes a place in the
  // system list too.
  const auto expectCount = [&](int count) {
    EXPECT_EQ(items.GetCount(), count);
    EXPECT_EQ(list->GetCount(), count);
    EXPECT_EQ(ImageList_GetImageCount(list->GetHandle()), count);
  };
  expectCount(0);
  for (int i = 0; i < 3; ++i) items.Add();
  // Leaves the first and the third item. The name checked below, PngImage2, shows that items are
  // not renumbered when one before them goes.
  items.Delete(1);
  list->InsertBitMap(0);
  // Setting the width it already has must not empty the list, and neither must the rejected -1. A
  // real change of size, as with the height of 24 below, does.
  list->SetPngWidth(list->GetPngWidth());
  EXPECT_THROW(list->SetPngWidth(-1), EInvalidOperation);
  expectCount(2);
  EXPECT_EQ(items[1].GetName(), L"PngImage2");

  int changes = 0;
  list->OnChange = [&](TObject*) { ++changes; };
  Load(items[0].GetPngImage(), "rgba_8");
  EXPECT_EQ(changes, 1);
  list->SetPngHeight(24);
  expectCount(0);
}

TEST(PngImageList, KeepsItsItemsWhenReadWithAnotherSize) {
  const auto list = CreateOwned<TluPngImageList>();
  list->SetPngWidth(40);
  Load(list->GetPngImages().Add()->GetPngImage(), "rgba_8");
  const auto copy = CreateOwned<TluPngImageList>();
  // The copy starts at its default width and is given 40 while it is read. That change must not
  // cost it the item, although the same change made in code would.
  ReadComponent(*copy, WriteComponent(*list));
  ASSERT_EQ(copy->GetCount(), 1);
  EXPECT_EQ(copy->GetPngWidth(), 40);
  EXPECT_EQ(copy->GetPngImages()[0].GetPngImage().SaveToBytes(),
            list->GetPngImages()[0].GetPngImage().SaveToBytes());
}

TEST(PngImageList, DrawsAtTheCellSizeAndTheStorageAtThePngSize) {
  const auto list = CreateOwned<TluPngImageList>();
  const auto storage = CreateOwned<TluPngImageStorage>();
  TluPngImage png;
  png.Assign(TBitmap(4, 2));
  list->GetPngImages().Add()->SetPngImage(png);
  storage->GetPngImages().Add()->SetPngImage(png);
  const auto countAlpha = [](std::uint32_t alpha, const std::function<void(TCanvas&)>& draw) {
    // The area leaves room for a 16 x 16 cell drawn at (1, 1), which ends at 17, so no pixel is
    // cut off.
    const TArgbImage image = CaptureDrawing({20, 20}, draw);
    return std::ranges::count(image.GetPixels(), alpha, [](std::uint32_t p) { return p >> 24; });
  };
  for (const bool enabled : {false, true}) {
    const std::uint32_t alpha = enabled ? 255 : 128;
    // The PNG of 4 x 2 is stretched to the list's cell, while the storage draws it as it is.
    EXPECT_EQ(countAlpha(alpha, [&](TCanvas& c) { list->Draw(c, 1, 1, 0, enabled); }), 16 * 16);
    EXPECT_EQ(countAlpha(alpha, [&](TCanvas& c) { storage->Draw(0, c, 1, 1, enabled); }), 4 * 2);
  }
  TBitmap target(1, 1);
  // Index 1 is one past the end and -1 is below the start; both must throw rather than draw
  // nothing.
  EXPECT_THROW(list->Draw(target.GetCanvas(), 0, 0, 1), EListError);
  EXPECT_THROW(storage->Draw(-1, target.GetCanvas(), 0, 0), EListError);
  // Items of the two components cannot be assigned to each other, although both hold a PNG; the
  // PNG itself can be passed on, as above.
  EXPECT_THROW(list->GetPngImages()[0].Assign(storage->GetPngImages()[0]), EConvertError);
}

TEST(PngImage, DisabledLookKeepsColorsAndHalvesAlpha) {
  for (const std::string name : {"rgb_8", "rgb_8_key", "rgba_8", "grayalpha_8", "gray_8_key",
                                 "palette_8_key", "palette_8_alpha"}) {
    TluPngImage png;
    Load(png, name);
    // The underscore matters: "grayalpha_8" does not start with "gray_" and so rounds like the RGB
    // images.
    const bool roundsDown = name.starts_with("gray_") || name.starts_with("palette");
    TArgbImage expected = png.ToArgb();
    for (std::uint32_t& pixel : expected.GetPixels()) {
      const std::uint32_t alpha = pixel >> 24;
      // An alpha of 255 gives 127, plus 1 because 255 % 4 is 3, so 128; in gray and palette images
      // it stays 127. An alpha of 253 gives 126 in both.
      const std::uint32_t half = alpha / 2 + (!roundsDown && alpha % 4 == 3 ? 1 : 0);
      pixel = half << 24 | (pixel & ~ArgbAlphaMask);
    }
    MakeImageBlended(png, 127);
    EXPECT_TRUE(png.ToArgb() == expected) << name;
  }
}

TEST(PictureList, StoresTagsButAssignsPicturesAlone) {
  const auto list = CreateOwned<TluImageList>();
  TluImageItem* const item = list->GetImages().Add();
  item->GetPicture().Assign(TBitmap(3, 2));
  item->SetTag(7);
  const auto copy = CreateOwned<TluImageList>();
  ReadComponent(*copy, WriteComponent(*list));
  EXPECT_EQ(copy->GetImages()[0].GetTag(), 7);
  // The tag of 7 is neither copied from the other list nor left over from the item that was here
  // before, while the picture does come across.
  list->SetImages(copy->GetImages());
  EXPECT_EQ(list->GetImages()[0].GetTag(), 0);
  EXPECT_EQ(list->GetImages()[0].GetPicture().GetWidth(), 3);
}

}  // namespace
}  // namespace lumora::test
