#pragma once

#include <string>
#include <string_view>

#include "host/core/collection.h"
#include "host/core/component.h"
#include "host/graphics/alpha_painter.h"
#include "host/graphics/change_link.h"
#include "host/graphics/picture.h"

namespace lumora::host {

/// A source of images that have no fixed size.
class LU_HOST_API TCustomImageCollection : public TComponent {
  LU_CLASS
 public:
  virtual int GetCount() const = 0;
  /// Whether there is an image to draw at that index.
  virtual bool IsIndexAvailable(int index) const = 0;
  /// Blends an image into `rect`: over all of it, or if `proportional` in its middle and as large
  /// as fits. Draws nothing for an index that is not available.
  virtual void Draw(TCanvas& canvas, const TRect& rect, int index, bool proportional = false) = 0;

  void RegisterChanges(TChangeLink& link) { FLinks.Register(link); }
  void UnRegisterChanges(TChangeLink& link) { FLinks.Unregister(link); }
  /// Tells the change links that the images have changed.
  void Change();

 protected:
  TCustomImageCollection() = default;

 private:
  TChangeLinks FLinks{*this};
};

/// A named picture in a TImageCollection.
class LU_HOST_API TImageCollectionItem : public TCollectionItem {
  LU_CLASS
 public:
  TImageCollectionItem();

  void Assign(const TPersistent& source) override;
  std::wstring GetDisplayName() const override;

  const std::wstring& GetName() const { return FName; }
  void SetName(std::wstring_view name) { FName = name; }
  TPicture& GetPicture() { return FPicture; }

  /// Blends the picture into `rect`, smoothly scaled whatever its format.
  void Draw(TCanvas& canvas, const TRect& rect);

 private:
  std::wstring FName;
  TPicture FPicture;
  TAlphaPainter FPainter;
};

/// The items of a TImageCollection.
class LU_HOST_API TImageCollectionItems : public TCollectionOf<TImageCollectionItem> {
 public:
  explicit TImageCollectionItems(TCustomImageCollection& owner) : TCollectionOf(&owner) {}

 protected:
  void Update(TCollectionItem* item) override;
};

/// Pictures of any format and size, stored in form files. Drawn onto a zero-filled 32-bit section
/// they leave premultiplied alpha there.
class LU_HOST_API TImageCollection : public TCustomImageCollection {
  LU_CLASS
 public:
  TImageCollectionItems& GetImages() { return FImages; }
  /// Appends a copy of `graphic`, and gives its index.
  int Add(std::wstring_view name, const TGraphic& graphic);

  int GetCount() const override { return FImages.GetCount(); }
  bool IsIndexAvailable(int index) const override;
  void Draw(TCanvas& canvas, const TRect& rect, int index, bool proportional = false) override;

 private:
  TImageCollectionItems FImages{*this};
};

}  // namespace lumora::host
