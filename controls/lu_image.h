#pragma once

#include <functional>
#include <memory>

#include "controls/lu_imagelist.h"
#include "engine/lu_ani/animation.h"
#include "engine/unit.h"
#include "host/graphics/image_collection.h"
#include "host/ui/standard/image.h"

namespace lumora {

/// An image control that plays a transition whenever its picture changes, and waits for its end.
///
/// A new index during the transition starts another in its place; a picture that is set directly
/// shows when it has ended. Moving, resizing or hiding the control ends it early.
class LU_API TluImage : public TImage {
  LU_CLASS
 public:
  TluImage();

  /// Without one, and with AutoSize, the picture changes at once.
  TluAnimation* GetAnimation() const { return FAnimation; }
  void SetAnimation(TluAnimation* animation) { FAnimation = animation; }
  /// Chooses from the ImageCollection, or else copies a picture of Images. An index that they do
  /// not have becomes -1, and leaves the picture as it is.
  int GetImageIndex() const { return FImageIndex; }
  void SetImageIndex(int index);
  TluImageList* GetImages() const { return FImages; }
  void SetImages(TluImageList* images) { FImages = images; }

#if LUMORA_EDITION_12
  /// Shown in place of the picture.
  TCustomImageCollection* GetImageCollection() const { return FImageCollection; }
  void SetImageCollection(TCustomImageCollection* collection);
  /// The size at which the collection draws: the control's, unless both are above 0. Negative
  /// values are ignored.
  int GetImageCollectionWidth() const { return FCollectionSize.Width; }
  void SetImageCollectionWidth(int width) { SetCollectionSize({width, FCollectionSize.Height}); }
  int GetImageCollectionHeight() const { return FCollectionSize.Height; }
  void SetImageCollectionHeight(int height) { SetCollectionSize({FCollectionSize.Width, height}); }
#endif

  /// Where a transition shows `picture`; with an image collection, where that draws.
  TRect CalcDestRect(const TPicture* picture) const;

 protected:
  void Loaded() override;
  void BeforeDestruction() override;
  void Paint() override;
  void WndProc(TMessage& message) override;
#if LUMORA_EDITION_12
  void ChangeScale(int m, int d, bool isDpiChange) override;
#endif

 private:
  using TDrawLook = std::function<void(TluBitmap& image)>;

  /// The images of a transition, which stops when they go.
  struct TPlay : TObject {
    TluBitmap Source;
    TluBitmap Dest;
    bool Started = false;
  };

  void DoPictureChange(TObject* sender);
  void ExecuteAnimation();
  void DrawPicture(TluBitmap& image, const TPicture& picture) const;
  void Play(const TDrawLook& oldLook, const TDrawLook& newLook);
  void Render(TluBitmap& image, const TDrawLook& look);
  void StopPlaying();
#if LUMORA_EDITION_12
  void SetCollectionSize(TSize size);
  void SetImageCollectionIndex(int index);
  void ExecuteCollectionAnimation(int previousIndex);
  void DrawCollectionImage(TCanvas& canvas, int index) const;
#endif

  TRequiresPackage FRequiresPackage;
  /// Null unless a transition plays.
  std::unique_ptr<TPlay> FPlay;
  /// What the next transition starts from: the picture as it was after loading or the last one.
  TPicture FSavedPicture;
  TWeak<TluAnimation> FAnimation;
  TNotifyEvent FOldPictureChange;
  int FImageIndex = -1;
  TWeak<TluImageList> FImages;
#if LUMORA_EDITION_12
  TWeak<TCustomImageCollection> FImageCollection;
  TSize FCollectionSize;
#endif
};

namespace units {
LU_API extern TUnit lu_image;
}

}  // namespace lumora
