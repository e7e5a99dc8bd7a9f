/*
 * Stores pictures as items of a collection and hands them out by index. TluImage looks its
 * pictures up through FindPicture and copies what it gets.
 */
#include "controls/lu_imagelist.h"

#include "host/core/class_info.h"

namespace lumora {

constinit TUnit units::lu_imagelist;

const TClassInfo& TluImageItem::Class() {
  using Self = TluImageItem;
  static const auto info = DescribeClass<Self, TCollectionItem>(
      L"TluImageItem", {
                           SubObject<Self, TPicture>(L"Picture", &Self::GetPicture),
                           Property(L"Tag", &Self::FTag),
                       });
  return info;
}

void TluImageItem::Assign(const TPersistent& source) {
  const auto* const item = dynamic_cast<const TluImageItem*>(&source);
  // A source of another type goes to the inherited Assign, as there is no picture to take from it.
  if (!item) return TCollectionItem::Assign(source);
  SetPicture(item->FPicture);
}

const TClassInfo& TluImageCollection::Class() {
  static const auto info = DescribeClass<TluImageCollection, TCollection>(L"TluImageCollection");
  return info;
}

TluImageCollection::TluImageCollection(TluImageList* imageList) : TCollectionOf(imageList) {}

const TClassInfo& TluImageList::Class() {
  using Self = TluImageList;
  static const auto info = DescribeClass<Self, TComponent>(
      L"TluImageList", {SubObject<Self, TluImageCollection>(L"Images", &Self::GetImages)});
  return info;
}

const TPicture* TluImageList::FindPicture(int index) const {
  // The range is tested before the item is touched, so -1 gives null. The pointer leads into the
  // item itself and is valid no longer than that item.
  return index >= 0 && index < FImages.GetCount() ? &FImages[index].GetPicture() : nullptr;
}

}  // namespace lumora
