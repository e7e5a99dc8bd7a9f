/*
 * Supplies an image list with the count and pictures of a collection that it does not own. Setting
 * the collection moves one change link from the old collection to the new, and both that link and
 * the swap itself end in ImagesChanged. GetImage has the collection draw into a canvas of the
 * list's present size.
 */
#include "host/graphics/virtual_image_list.h"

#include "host/core/class_info.h"
#include "host/graphics/bitmap_pixels.h"

namespace lumora::host {

const TClassInfo& TVirtualImageList::Class() {
  static const auto info = DescribeClass<TVirtualImageList, TCustomImageList>(
      L"TVirtualImageList", {
                                Property(L"ImageCollection", &TVirtualImageList::GetImageCollection,
                                         &TVirtualImageList::SetImageCollection),
                                RepublishAll(L"Width, Height, OnChange"),
                            });
  return info;
}

TVirtualImageList::TVirtualImageList() {
  FCollectionLink.OnChange = [this](TObject* /*sender*/) { ImagesChanged(); };
}

// Null is allowed and just lets go of the old collection. The link leaves that one before the
// field is overwritten, or its later changes would still reach this list.
void TVirtualImageList::SetImageCollection(TCustomImageCollection* collection) {
  if (collection == FImageCollection) return;
  if (FImageCollection) FImageCollection->UnRegisterChanges(FCollectionLink);
  FImageCollection = collection;
  if (collection) {
    collection->RegisterChanges(FCollectionLink);
    collection->FreeNotification(*this);
  }
  ImagesChanged();
}

int TVirtualImageList::GetCount() const {
  return FImageCollection ? FImageCollection->GetCount() : 0;
}

void TVirtualImageList::LoadingEnded() {
  TCustomImageList::LoadingEnded();
  Change();
}

void TVirtualImageList::Notification(TComponent& component, TOperation operation) {
  TCustomImageList::Notification(component, operation);
  // Going through the setter, rather than clearing the field, also takes the link back and reports
  // the change.
  if (operation == opRemove && &component == FImageCollection) SetImageCollection(nullptr);
}

// Needs a collection, which it does not test for: without one GetCount is 0, so no index is valid.
TArgbImage TVirtualImageList::GetImage(int index) {
  return Unpremultiplied(CaptureDrawing(GetSize(), [&](TCanvas& canvas) {
    FImageCollection->Draw(canvas, {0, 0, GetWidth(), GetHeight()}, index, true);
  }));
}

}  // namespace lumora::host
