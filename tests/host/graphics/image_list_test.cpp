#include "host/graphics/image_list.h"

#include "host/core/exceptions.h"
#include "host/graphics/png_image.h"
#include "host/graphics/virtual_image_list.h"
#include "tests/host/graphics/image_testing.h"
#include "tests/support/support.h"

namespace lumora::host {
namespace {

using namespace test;

constexpr std::uint32_t Red = 0xFFFF0000;
constexpr std::uint32_t Blue = 0xFF0000FF;

/// The top row of an image, drawn onto a zero-filled section.
TPixels Drawn(TCustomImageList& list, int index, bool enabled = true) {
  const auto target = Filled(list.GetSize(), 0);
  list.Draw(target->GetCanvas(), 0, 0, index, enabled);
  return RowOf(*target, 0);
}

/// The colours of that row as the system draws them from the list's handle, on white.
TPixels DrawnBySystem(TCustomImageList& list, int index) {
  const auto target = Filled(list.GetSize(), 0xFFFFFF);
  ImageList_Draw(list.GetHandle(), index, target->GetCanvas().GetHandle(), 0, 0, ILD_TRANSPARENT);
  TPixels row = RowOf(*target, 0);
  for (std::uint32_t& pixel : row) pixel &= 0xFFFFFF;
  return row;
}

/// A 2 x 2 list: blue with its right half masked, then translucent red.
TOwned<TImageList> SampleList() {
  auto list = CreateOwned<TImageList>();
  list->SetSize({2, 2});
  list->Add(*Filled({2, 2}, 0x80FF0000), nullptr);
  TBitmap mask(2, 2, pf1bit);
  mask.GetCanvas().SetPixel(0, 0, clBlack);
  list->Insert(0, *Filled({2, 2}, 0x0000FF), &mask);
  return list;
}

void AddPng(TImageCollection& collection, TSize size, std::uint32_t pixel) {
  TPngImage png;
  png.Assign(*Filled(size, pixel));
  png.CreateAlpha();
  for (int y = 0; y < size.Height; ++y) std::ranges::fill(png.EditAlphaScanline(y), pixel >> 24);
  collection.Add(L"Image", png);
}

TEST(ImageList, DrawsMasksAlphaAndTheDisabledLook) {
  const auto list = SampleList();
  EXPECT_EQ(Drawn(*list, 0), (TPixels{Blue, 0}));
  EXPECT_EQ(Drawn(*list, 1), (TPixels{0x80800000, 0x80800000}));
  EXPECT_EQ(Drawn(*list, 0, false), (TPixels{0x800E0E0E, 0}));
  EXPECT_EQ(Drawn(*list, 2), (TPixels{0, 0}));

  TBitmap bitmap;
  EXPECT_FALSE(list->GetBitmap(-1, bitmap));
  EXPECT_TRUE(bitmap.IsEmpty());
  EXPECT_TRUE(list->GetBitmap(0, bitmap));
  EXPECT_EQ(bitmap.GetCanvas().GetPixel(0, 0), clBlue);
  EXPECT_EQ(bitmap.GetCanvas().GetPixel(1, 0), clWhite);
}

TEST(ImageList, TheImagesAndTheHandleFollowEveryChange) {
  const auto list = SampleList();
  HIMAGELIST handle = list->GetHandle();
  EXPECT_EQ(DrawnBySystem(*list, 0), (TPixels{0x0000FF, 0xFFFFFF}));
  EXPECT_EQ(Drawn(*list, 0)[0], Blue);

  list->Delete(0);
  EXPECT_EQ(Drawn(*list, 0)[0], 0x80800000);
  EXPECT_EQ(list->Add(*Filled({5, 2}, Red), nullptr), 1);  // A strip of two.
  list->Insert(1, TBitmap(2, 2, pf1bit), nullptr);
  EXPECT_EQ(DrawnBySystem(*list, 3), (TPixels{0xFF0000, 0xFF0000}));

  EXPECT_THROW(list->Add(TBitmap(1, 2), nullptr), EInvalidOperation);
  EXPECT_THROW(list->Insert(5, TBitmap(2, 2), nullptr), EListError);
  EXPECT_THROW(list->Delete(4), EListError);
  EXPECT_THROW(list->SetWidth(-1), EInvalidOperation);
  list->SetWidth(2);
  EXPECT_EQ(list->GetCount(), 4);
  EXPECT_EQ(ImageList_GetImageCount(handle), 4);

  list->SetWidth(3);
  EXPECT_EQ(list->GetCount(), 0);
  EXPECT_EQ(list->GetHandle(), handle);
  EXPECT_EQ(ImageList_GetImageCount(handle), 0);
}

TEST(ImageList, StoresItsImages) {
  struct TBinaryFiler final : TFiler {
    void DefineInteger(const TStoredData<int>& /*data*/) override {}
    void DefineStrings(const TStoredData<std::vector<std::wstring>>& /*data*/) override {}
    void DefineBinary(const TStoredData<TBytes>& data) override { Data = data; }
    TStoredData<TBytes> Data;
  } from, to;
  const auto list = SampleList();
  const auto copy = CreateOwned<TImageList>();
  list->DefineProperties(from);
  copy->DefineProperties(to);
  EXPECT_FALSE(to.Data.HasData);
  EXPECT_THROW(to.Data.Read(from.Data.Write()), EInvalidGraphic);
  copy->SetSize({2, 2});
  to.Data.Read(from.Data.Write());
  EXPECT_EQ(copy->GetCount(), 2);
  for (const int index : {0, 1}) EXPECT_EQ(Drawn(*copy, index), Drawn(*list, index));
}

TEST(ImageList, AChangeHandlerMayFreeLinksAndTheList) {
  auto list = SampleList();
  auto first = std::make_unique<TChangeLink>();
  auto second = std::make_unique<TChangeLink>();
  TChangeLink unregistered;
  TChangeLink killer;
  TChangeLink last;
  for (TChangeLink* link : {first.get(), second.get(), &unregistered, &killer, &last}) {
    link->OnChange = [](TObject*) { ADD_FAILURE(); };
    list->RegisterChanges(*link);
  }
  list->OnChange = last.OnChange;
  first->OnChange = [&](TObject* sender) {
    EXPECT_EQ(sender, list.Get());
    first.reset();
    second.reset();
    list->UnRegisterChanges(unregistered);
  };
  killer.OnChange = [&](TObject*) { list.Reset(); };
  list->Clear();
  EXPECT_FALSE(first);
  EXPECT_FALSE(list);
  EXPECT_EQ(last.GetSender(), nullptr);
}

TEST(ImageCollection, FitsOrStretchesAndLeavesPremultipliedAlpha) {
  const auto collection = CreateOwned<TImageCollection>();
  AddPng(*collection, {10, 20}, 0x80FF0000);
  collection->Add(L"Bitmap", *Filled({7, 7}, 0x0000FF));
  collection->GetImages().Add();
  const auto drawn = [&](int index, bool proportional) {
    const auto target = Filled({5, 4}, 0);
    collection->Draw(target->GetCanvas(), {1, 0, 5, 4}, index, proportional);
    return RowOf(*target, 3);
  };
  constexpr std::uint32_t half = 0x80800000;
  EXPECT_EQ(drawn(0, true), (TPixels{0, 0, half, half, 0}));
  EXPECT_EQ(drawn(0, false), (TPixels{0, half, half, half, half}));
  EXPECT_EQ(drawn(1, true), (TPixels{0, Blue, Blue, Blue, Blue}));
  for (const int index : {-1, 2, 3}) {
    EXPECT_FALSE(collection->IsIndexAvailable(index));
    EXPECT_EQ(drawn(index, true), TPixels(5));
  }
}

TEST(VirtualImageList, FollowsItsCollection) {
  auto collection = CreateOwned<TImageCollection>();
  const auto list = CreateOwned<TVirtualImageList>();
  list->SetImageCollection(collection.Get());
  int changes = 0;
  TChangeLink link;
  link.OnChange = [&](TObject*) { ++changes; };
  list->RegisterChanges(link);
  const auto told = [&] { return std::exchange(changes, 0) > 0; };

  AddPng(*collection, {8, 8}, 0x80FF0000);
  EXPECT_TRUE(told());
  list->SetSize({2, 2});
  EXPECT_TRUE(told());
  EXPECT_EQ(Drawn(*list, 0), (TPixels{0x80800000, 0x80800000}));
  EXPECT_EQ(ImageList_GetImageCount(list->GetHandle()), 1);

  collection->GetImages().GetItem(0).GetPicture().Assign(*Filled({4, 4}, Blue));
  EXPECT_TRUE(told());
  EXPECT_EQ(Drawn(*list, 0), (TPixels{Blue, Blue}));
  EXPECT_EQ(DrawnBySystem(*list, 0), (TPixels{0x0000FF, 0x0000FF}));

  collection.Reset();
  EXPECT_TRUE(told());
  EXPECT_EQ(list->GetCount(), 0);
  EXPECT_EQ(ImageList_GetImageCount(list->GetHandle()), 0);
  EXPECT_EQ(Drawn(*list, 0), (TPixels{0, 0}));
}

TEST(VirtualImageList, LeaksNoGraphicsObjects) {
  const auto use = [] {
    const auto collection = CreateOwned<TImageCollection>();
    AddPng(*collection, {8, 8}, Red);
    auto* const list = Create<TVirtualImageList>(collection.Get());
    list->SetImageCollection(collection.Get());
    list->GetHandle();
    for (int side = 1; side < 8; ++side) {
      list->SetSize({side, side});
      Drawn(*list, 0, side % 2 == 0);
    }
  };
  use();
  const int before = CountGdiObjects();
  use();
  EXPECT_EQ(CountGdiObjects(), before);
}

}  // namespace
}  // namespace lumora::host
