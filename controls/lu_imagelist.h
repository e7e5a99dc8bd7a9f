#pragma once

#include "engine/unit.h"
#include "host/core/collection.h"
#include "host/core/component.h"
#include "host/graphics/picture.h"

namespace lumora {

class TluImageList;

/// A picture of a TluImageList.
class LU_API TluImageItem : public TCollectionItem {
  LU_CLASS
 public:
  TPicture& GetPicture() { return FPicture; }
  const TPicture& GetPicture() const { return FPicture; }
  /// Takes a copy.
  void SetPicture(const TPicture& picture) { FPicture.Assign(picture); }
  /// Free for the application's use.
  int GetTag() const { return FTag; }
  void SetTag(int tag) { FTag = tag; }

  /// Copies another item's picture, but not its tag.
  void Assign(const TPersistent& source) override;

 private:
  TPicture FPicture;
  int FTag = 0;
};

/// The pictures of a TluImageList.
class LU_API TluImageCollection : public TCollectionOf<TluImageItem> {
  LU_CLASS
 public:
  explicit TluImageCollection(TluImageList* imageList);
};

/// Holds pictures for backgrounds and image controls, each in its own format and at its own size.
class LU_API TluImageList : public TComponent {
  LU_CLASS
 public:
  TluImageCollection& GetImages() { return FImages; }
  const TluImageCollection& GetImages() const { return FImages; }
  /// Copies the items' pictures.
  void SetImages(const TluImageCollection& images) { FImages.Assign(images); }

  /// The picture at `index`; null for an index outside the list.
  const TPicture* FindPicture(int index) const;

 protected:
  /// For descendants; the package never calls it.
  virtual void Change() {}

 private:
  TRequiresPackage FRequiresPackage;
  TluImageCollection FImages{this};
};

namespace units {
LU_API extern TUnit lu_imagelist;
}

}  // namespace lumora
