/*
 * Checks TluBitmapLink, which refers to a rectangle of a bitmap, and TluBitmapList, which finds
 * bitmaps by name and hands out such links. A link does not keep its image alive: once the bitmap
 * is destroyed, directly or with its list, the link loses it and draws nothing.
 */
#include "engine/lu_bitmap.h"
#include "tests/support/support.h"

namespace lumora::test {
namespace {

/// A for the angles, B for the border and C for the centre.
std::string MaskedParts(TluBitmapLink& link, const TRect& margin) {
  // Sets the three flags read below, so it has to run first; each flag then adds one letter or
  // none.
  link.CheckingMasked(margin);
  return std::string(link.GetMaskedAngles(), 'A') + std::string(link.GetMaskedBorder(), 'B') +
         std::string(link.GetMasked(), 'C');
}

TEST(BitmapLink, FindsThePartsWithMaskedPixels) {
  // The link covers columns 100 to 129 and rows 50 to 69. With margins of 5 the centre ends before
  // column 125 and row 65, so (124, 64) is C and (124, 65) is B. Negative margins count as 0, and
  // oversized ones leave only angles.
  const TRect five{5, 5, 5, 5};
  const struct {
    TPoint At;
    TluColor Pixel;
    TRect Margin;
    const char* Parts;
  } cases[] = {
      {{129, 69}, 0x80000000, five, "A"},
      {{104, 55}, luTransparent, five, "B"},
      {{124, 64}, 0xFE000000, five, "C"},
      {{124, 65}, 0, five, "B"},
      {{110, 60}, luNone, five, ""},
      {{130, 69}, 0, five, ""},
      {{100, 50}, 0, {}, "C"},
      {{100, 69}, 0, {0, 0, 0, 4}, "B"},
      {{100, 50}, 0, {-9, -9, 0, 0}, "C"},
      {{110, 60}, 0, {99, 99, 99, 99}, "A"},
  };
  TluBitmap image(140, 80);
  const auto link = image.GetBitmapLink(Bounds(100, 50, 30, 20));
  for (const auto& row : cases) {
    image.Clear(luWhite);
    image.SetPixel(row.At.X, row.At.Y, row.Pixel);
    EXPECT_EQ(MaskedParts(*link, row.Margin), row.Parts) << "row " << &row - cases;
  }
  image.Clear(luWhite);
  // Column 140 lies outside the image and counts as masked; it falls in the right margin, so
  // angles and border are found but not the centre.
  link->SetRight(141);
  EXPECT_EQ(MaskedParts(*link, five), "AB");
  link->SetRect({INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX});
  EXPECT_EQ(MaskedParts(*link, five), "ABC");
}

TEST(BitmapLink, DrawsItsPieceUntilTheImageGoes) {
  auto image = std::make_unique<TluBitmap>(3, 1);
  image->Clear(luRed);
  image->SetPixel(1, 0, luBlue);
  TluBitmapLink link;
  // The text gives left, top, right and bottom, so the piece is the single blue pixel.
  link.Assign(*image->GetBitmapLink(L"1,0,2,1"));
  TluBitmap target(4, 1);
  link.Draw(target, 0, 0);
  link.Draw(target.GetCanvas(), 2, 0);
  EXPECT_TRUE(link.GetAssigned());

  image.reset();
  EXPECT_FALSE(link.GetAssigned());
  link.Draw(target, 1, 0);
  EXPECT_TRUE(std::ranges::equal(target.GetPixels(), std::array{luBlue, 0U, luBlue, 0U}));
}

TEST(BitmapLink, Record) {
  TluBitmapLink link;
  link.SetName(L"a");
  link.SetRect({1, 2, 3, 260});
  TMemoryStream stream;
  link.SaveToStream(stream);
  // The name's length, one byte for its character, then four little-endian numbers; 260 is 4, 1,
  // 0, 0.
  TBytes bytes{1, 0, 0, 0, 'a', 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 1, 0, 0};
  EXPECT_EQ(stream.GetBytes(), bytes);

  TluBitmapLink copy;
  bytes.pop_back();
  TMemoryStream cutOff(bytes);
  EXPECT_THROW(copy.LoadFromStream(cutOff), EReadError);
  // A record cut short by one byte must leave the link untouched, although its name could be read.
  EXPECT_TRUE(copy.GetName().empty() && copy.GetRect() == TRect{});
  stream.SetPosition(0);
  copy.LoadFromStream(stream);
  EXPECT_TRUE(copy.GetName() == L"a" && copy.GetRect() == link.GetRect());
}

TEST(BitmapList, FindsAndOwnsItsBitmaps) {
  auto list = std::make_unique<TluBitmapList>();
  for (const wchar_t* name : {L"Other", L"Skin", L"SKIN"}) {
    list->Get(list->Add(new TluBitmap()))->SetName(name);
  }
  // Case is ignored and the first match wins, so this is entry 1, and the link takes that bitmap's
  // spelling.
  const auto link = list->GetBitmapLink(L"sKIN", L"(1,2,3,4)");
  ASSERT_TRUE(link);
  EXPECT_EQ(link->GetImage(), list->GetImage(1));
  EXPECT_TRUE(link->GetName() == L"Skin" && link->GetRect() == (TRect{1, 2, 3, 4}));
  EXPECT_FALSE(list->GetImage(-1) || list->GetImage(3) || list->GetBitmapLink(L"None", TRect{}));

  // Delete takes the bitmap off the list without destroying it, so ownership passes to this
  // pointer.
  const std::unique_ptr<TluBitmap> removed(list->Get(0));
  list->Delete(0);
  EXPECT_FALSE(list->GetBitmapLink(removed.get(), TRect{}));
  list.reset();
  EXPECT_EQ(link->GetImage(), nullptr);
}

}  // namespace
}  // namespace lumora::test
