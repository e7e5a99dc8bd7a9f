#pragma once

#include "host/graphics/image_collection.h"
#include "host/graphics/image_list.h"

namespace lumora::host {

/// An image list that shows all the images of a collection, each fitted into the list's size.
/// It has no images of its own: those that are added to it do not show.
class LU_HOST_API TVirtualImageList : public TCustomImageList {
  LU_CLASS
 public:
  TVirtualImageList();

  TCustomImageCollection* GetImageCollection() const { return FImageCollection; }
  void SetImageCollection(TCustomImageCollection* collection);

  int GetCount() const override;
  void Notification(TComponent& component, TOperation operation) override;

 protected:
  /// Tells the change links, for controls do not size themselves to a list that is loading.
  void LoadingEnded() override;
  TArgbImage GetImage(int index) override;

 private:
  TWeak<TCustomImageCollection> FImageCollection;
  TChangeLink FCollectionLink;
};

}  // namespace lumora::host
