/*
 * Keeps PNGs as collection items for two components: an image list with one size for its pictures,
 * and a storage that draws a PNG at its own size. An item reports a change of its PNG through
 * Changed; in the image list, the collection's Update turns that into ImagesChanged, while the
 * storage's collection overrides no Update. Pixels leave in two ways: DrawPNG blends them onto a
 * canvas, and GetImage returns an ARGB image at the list's size.
 */
#include "controls/lu_pngimagelist.h"

#include "host/core/class_info.h"

namespace lumora {

constinit TUnit units::lu_pngimagelist;

const TClassInfo& TluCustomPngImageItem::Class() {
  using Self = TluCustomPngImageItem;
  static const auto info = DescribeClass<Self, TCollectionItem>(
      L"TluCustomPngImageItem", {
                                    Property(L"Name", &Self::FName),
                                    SubObject<Self, TluPngImage>(L"PngImage", &Self::GetPngImage),
                                });
  return info;
}

// An item at index 3 starts as "PngImage3". The name is not adjusted when the index changes later.
void TluCustomPngImageItem::AfterConstruction() {
  FName = L"PngImage" + std::to_wstring(GetIndex());
  // The handler holds a bare this. FPngImage is a member of the item, so the handler does not
  // outlive what it points to.
  FPngImage.OnChange = [this](TObject*) { Changed(true); };
}

void TluCustomPngImageItem::Assign(const TPersistent& source) {
  // The source must be of this item's own class or derived from it; sharing TluCustomPngImageItem
  // as an ancestor is not enough. An item of the storage assigned to one of the image list
  // therefore goes to the inherited method.
  if (!source.ClassType().InheritsFrom(ClassType())) return TCollectionItem::Assign(source);
  const auto& item = static_cast<const TluCustomPngImageItem&>(source);
  // Written directly, without a notification of its own, and ahead of the image, so the name is
  // already in place when the image reports its change.
  FName = item.FName;
  SetPngImage(item.FPngImage);
}

void TluCustomPngImageItem::AssignTo(TPersistent& dest) const {
  if (!dest.ClassType().InheritsFrom(ClassType())) return TCollectionItem::AssignTo(dest);
  static_cast<TluCustomPngImageItem&>(dest).SetPngImage(FPngImage);
}

std::wstring TluCustomPngImageItem::GetDisplayName() const {
  return FName.empty() ? TCollectionItem::GetDisplayName() : FName;
}

const TClassInfo& TluPngImageItem::Class() {
  static const auto info =
      DescribeClass<TluPngImageItem, TluCustomPngImageItem>(L"TluPngImageItem");
  return info;
}

const TClassInfo& TluPngImageItems::Class() {
  static const auto info = DescribeClass<TluPngImageItems, TCollection>(L"TluPngImageItems");
  return info;
}

TluPngImageItems::TluPngImageItems(TluPngImageList* pngImageList)
    : TCollectionOf(pngImageList), FPngImageList(pngImageList) {}

void TluPngImageItems::Update(TCollectionItem* /*item*/) {
  // The item is ignored: one changed PNG has the whole list brought up to date.
  if (FPngImageList) FPngImageList->ImagesChanged();
}

const TClassInfo& TluPngImageList::Class() {
  using Self = TluPngImageList;
  // The images stand ahead of the sizes, as they do in a form file, which is why SetPngSize must
  // keep the items while loading.
  static const auto info = DescribeClass<Self, TCustomImageList>(
      L"TluPngImageList", {
                              SubObject<Self, TluPngImageItems>(L"PngImages", &Self::GetPngImages),
                              Property(L"PngWidth", &Self::GetPngWidth, &Self::SetPngWidth),
                              Property(L"PngHeight", &Self::GetPngHeight, &Self::SetPngHeight),
                          });
  return info;
}

// Setting the current size again keeps the images. Going from 16 x 16 to 24 x 24 through the two
// properties passes 24 x 16 on the way and clears twice, so set both before adding images.
void TluPngImageList::SetPngSize(TSize size) {
  if (size == GetSize()) return;
  // SetSize may run handlers that destroy the list; FPngImages is touched only if it is still
  // there.
  const TWeak self(this);
  SetSize(size);
  // A form file has the items ahead of the size.
  if (self && !IsLoading()) FPngImages.Clear();
}

void TluPngImageList::DoDraw(int index, TCanvas& canvas, int x, int y, std::uint32_t /*style*/,
                             bool enabled) {
  // The rectangle has the list's size, not the PNG's: at (10, 20) in a 16 x 16 list it ends at
  // (26, 36).
  DrawPNG(FPngImages[index].GetPngImage(), canvas, Bounds(x, y, GetWidth(), GetHeight()), enabled);
}

TArgbImage TluPngImageList::GetImage(int index) {
  TArgbImage image = FPngImages[index].GetPngImage().ToArgb();
  if (image.GetSize() == GetSize()) return image;
  // An empty PNG has no pixels to resample, so it yields a new image of the list's size.
  if (image.IsEmpty()) return TArgbImage(GetSize());
  // Resampling mixes neighbouring pixels. With the colour premultiplied, transparent pixels add
  // none of their hidden colour to the edges; afterwards the result goes back to straight alpha.
  return Unpremultiplied(Resampled(Premultiplied(std::move(image)), GetSize()));
}

const TClassInfo& TluPngStorageImageItem::Class() {
  using Self = TluPngStorageImageItem;
  // Both sizes come without a setter, since they are read from the PNG itself.
  static const auto info = DescribeClass<Self, TluCustomPngImageItem>(
      L"TluPngStorageImageItem", {
                                     Property(L"PngWidth", &Self::GetPngWidth),
                                     Property(L"PngHeight", &Self::GetPngHeight),
                                 });
  return info;
}

const TClassInfo& TluPngStorageImageItems::Class() {
  static const auto info =
      DescribeClass<TluPngStorageImageItems, TCollection>(L"TluPngStorageImageItems");
  return info;
}

TluPngStorageImageItems::TluPngStorageImageItems(TluPngImageStorage* pngImageList)
    : TCollectionOf(pngImageList), FPngImageList(pngImageList) {}

const TClassInfo& TluPngImageStorage::Class() {
  using Self = TluPngImageStorage;
  static const auto info = DescribeClass<Self, TComponent>(
      L"TluPngImageStorage",
      {SubObject<Self, TluPngStorageImageItems>(L"PngImages", &Self::GetPngImages)});
  return info;
}

void TluPngImageStorage::Draw(int index, TCanvas& canvas, int x, int y, bool enabled) const {
  // The index is checked here, before the PNG's size is read for the rectangle.
  const TluPngImage& png = FPngImages[index].GetPngImage();
  DrawPNG(png, canvas, Bounds(x, y, png.GetWidth(), png.GetHeight()), enabled);
}

}  // namespace lumora
