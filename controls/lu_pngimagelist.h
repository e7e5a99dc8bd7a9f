#pragma once

#include <string>
#include <string_view>

#include "controls/lu_pngimage.h"
#include "engine/unit.h"
#include "host/core/collection.h"
#include "host/graphics/image_list.h"

namespace lumora {

class TluPngImageList;
class TluPngImageStorage;

/// A named PNG: what the items of a TluPngImageList and of a TluPngImageStorage have in common.
class LU_API TluCustomPngImageItem : public TCollectionItem {
  LU_CLASS
 public:
  /// A label for designers, which need not be unique. At first "PngImage" and the item's index.
  const std::wstring& GetName() const { return FName; }
  void SetName(std::wstring_view name) { FName = name; }
  /// Its OnChange is the item's, which passes each change on to the collection.
  TluPngImage& GetPngImage() { return FPngImage; }
  const TluPngImage& GetPngImage() const { return FPngImage; }
  /// Takes a copy.
  void SetPngImage(const TPngImage& image) { FPngImage.Assign(image); }

  /// Copies the name and the image of an item of the same class.
  void Assign(const TPersistent& source) override;
  /// Gives an item of the same class the image alone.
  void AssignTo(TPersistent& dest) const override;
  std::wstring GetDisplayName() const override;

 protected:
  TluCustomPngImageItem() = default;
  void AfterConstruction() override;

 private:
  TluPngImage FPngImage;
  std::wstring FName;
};

/// An image of a TluPngImageList.
class LU_API TluPngImageItem : public TluCustomPngImageItem {
  LU_CLASS
};

/// The images of a TluPngImageList.
class LU_API TluPngImageItems : public TCollectionOf<TluPngImageItem> {
  LU_CLASS
 public:
  explicit TluPngImageItems(TluPngImageList* pngImageList);

  const TWeak<TluPngImageList> FPngImageList;

 protected:
  void Update(TCollectionItem* item) override;
};

/// An image list of PNGs, for any control that takes an image list. Each is drawn at the list's
/// size with its full alpha. Drawing with an index outside the list raises EListError.
class LU_API TluPngImageList : public TCustomImageList {
  LU_CLASS
 public:
  TluPngImageItems& GetPngImages() { return FPngImages; }
  const TluPngImageItems& GetPngImages() const { return FPngImages; }
  /// Copies the items.
  void SetPngImages(const TluPngImageItems& images) { FPngImages.Assign(images); }

  /// A new width or height empties the list, except while it is read from a form file.
  int GetPngWidth() const { return GetWidth(); }
  void SetPngWidth(int width) { SetPngSize({width, GetHeight()}); }
  int GetPngHeight() const { return GetHeight(); }
  void SetPngHeight(int height) { SetPngSize({GetWidth(), height}); }

  /// Always the number of PNGs.
  int GetCount() const override { return FPngImages.GetCount(); }

  /// Both bring the system's image list in step with the PNGs, and tell the change links. The list
  /// does so by itself whenever an item comes, goes or changes.
  void InsertBitMap(int /*index*/) { ImagesChanged(); }
  void DeleteBitMap(int /*index*/) { ImagesChanged(); }

 protected:
  void DoDraw(int index, TCanvas& canvas, int x, int y, std::uint32_t style, bool enabled) override;
  TArgbImage GetImage(int index) override;

 private:
  friend class TluPngImageItems;

  void SetPngSize(TSize size);

  TRequiresPackage FRequiresPackage;
  TluPngImageItems FPngImages{this};
};

/// An image of a TluPngImageStorage.
class LU_API TluPngStorageImageItem : public TluCustomPngImageItem {
  LU_CLASS
 public:
  int GetPngWidth() const { return GetPngImage().GetWidth(); }
  int GetPngHeight() const { return GetPngImage().GetHeight(); }
};

/// The images of a TluPngImageStorage.
class LU_API TluPngStorageImageItems : public TCollectionOf<TluPngStorageImageItem> {
  LU_CLASS
 public:
  explicit TluPngStorageImageItems(TluPngImageStorage* pngImageList);

  const TWeak<TluPngImageStorage> FPngImageList;
};

/// Holds PNGs of any size.
class LU_API TluPngImageStorage : public TComponent {
  LU_CLASS
 public:
  TluPngStorageImageItems& GetPngImages() { return FPngImages; }
  const TluPngStorageImageItems& GetPngImages() const { return FPngImages; }
  /// Copies the items.
  void SetPngImages(const TluPngStorageImageItems& images) { FPngImages.Assign(images); }

  /// Draws an image at its own size, faded unless `enabled`. Raises EListError for an index outside
  /// the items.
  void Draw(int index, TCanvas& canvas, int x, int y, bool enabled = true) const;

 private:
  TRequiresPackage FRequiresPackage;
  TluPngStorageImageItems FPngImages{this};
};

namespace units {
LU_API extern TUnit lu_pngimagelist;
}

}  // namespace lumora
