#pragma once

#include "controls/lu_controls/container.h"
#include "controls/lu_imagelist.h"
#include "host/core/property.h"
#include "host/graphics/image_collection.h"

namespace lumora {

/// How a picture fills a background: in tiles, stretched over all of it, in strips of the full
/// width one below the other, or in strips of the full height side by side.
LU_ENUM(TluBGDrawType, luBGTile, luBGStretch, luBGVertStretch, luBGHorzStretch);

/// Where the pictures of backgrounds come from. The collection goes first; lumoraxe4 has none.
struct TluBackgroundSources {
  TWeak<TCustomImageCollection> ImageCollection;
  TWeak<TluImageList> ImageList;
};

/// A container whose background is a picture, or else its colour: the panel and both kinds of page.
/// It declares the BG properties, for each of them to publish in its own order.
class LU_API TluCustomBackground : public TluCustomContainer {
  LU_CLASS
 public:
  /// The picture's index in its source; -1 for none.
  int GetBGImageIndex() const { return FBGImageIndex; }
  virtual void SetBGImageIndex(int index);
  TluBGDrawType GetBGDrawType() const { return FBGDrawType; }
  void SetBGDrawType(TluBGDrawType type);

#if LUMORA_EDITION_12
  /// The size of a tile of a collection's image; with either at 0 the image is drawn once.
  /// Negative values are ignored.
  int GetBGImageCollectionWidth() const { return FCell.Width; }
  void SetBGImageCollectionWidth(int width);
  int GetBGImageCollectionHeight() const { return FCell.Height; }
  void SetBGImageCollectionHeight(int height);
  bool GetBGImageCollectionProportional() const { return FProportional; }
  void SetBGImageCollectionProportional(bool proportional);
  /// Whether a collection's image is drawn over the control's colour.
  bool GetBGImageCollectionTransparent() const { return FTransparent; }
  void SetBGImageCollectionTransparent(bool transparent);
#endif

  /// Draws the whole background.
  void PaintBG(TCanvas& canvas);

 protected:
  TluCustomBackground() = default;

  virtual TluBackgroundSources GetBackgroundSources() const = 0;

  void Paint() override;
  void WMSize(TMessage& message) override;
  void ChangeScale(int m, int d, bool isDpiChange) override;

  int FBGImageIndex = -1;

 private:
  void PaintColor(TCanvas& canvas);
  void PaintPicture(TCanvas& canvas, const TGraphic& graphic);
  void PaintImageCollection(TCanvas& canvas, TCustomImageCollection& collection);
  TSize GetTileSize(TSize image) const;

  TluBGDrawType FBGDrawType = luBGTile;
  TSize FCell;
  bool FProportional = false;
  bool FTransparent = true;
};

/// The four stored properties of a collection's image, as the panel and the viewer's page have
/// them.
#if LUMORA_EDITION_12
inline constexpr TRepublished BGImageCollectionProperties = RepublishAll(
    L"BGImageCollecitonProportional, BGImageCollecitonWidth, BGImageCollecitonHeight, "
    L"BGImageCollectionTransparent");
#else
inline constexpr TRepublished BGImageCollectionProperties = RepublishAll(L"");
#endif

}  // namespace lumora
