#pragma once

#include <memory>

#include "controls/lu_controls/animation_slot.h"
#include "controls/lu_controls/image_sources.h"
#include "engine/unit.h"
#include "host/ui/graphic_control.h"

namespace lumora {

/// Shows one image with its alpha over what lies behind, with a reflection if wanted, and plays a
/// transition when ImageIndex is set. See TluImageSources for where the image comes from.
class LU_API TluPngImageView : public TGraphicControl {
  LU_CLASS
 public:
  TluPngImageView();

#if LUMORA_EDITION_12
  TVirtualImageList* GetVirtualImageList() const { return FSources.GetVirtualImageList(); }
  void SetVirtualImageList(TVirtualImageList* list) { FSources.SetVirtualImageList(list); }
#endif
  /// Setting either of these two neither sizes nor repaints the view: set ImageIndex afterwards.
  TluPngImageList* GetPngImageList() const { return FSources.PngImageList; }
  void SetPngImageList(TluPngImageList* list) { FSources.PngImageList = list; }
  TluPngImageStorage* GetPngImageStorage() const { return FSources.PngImageStorage; }
  void SetPngImageStorage(TluPngImageStorage* storage) { FSources.PngImageStorage = storage; }

  /// -1 for no image.
  int GetImageIndex() const { return FImageIndex; }
  /// Starts the transition, also to the same image, and returns. Below -1 the index stays.
  void SetImageIndex(int index);
  TluAnimation* GetAnimation() const { return FAnimation; }
  void SetAnimation(TluAnimation* animation) { FAnimation = animation; }

  /// Whether a mirrored, fading copy shows under the image.
  bool GetReflectionEffect() const { return FReflectionEffect; }
  void SetReflectionEffect(bool reflect);
  /// Whether the image, with its reflection, lies in the middle and not in the top-left corner.
  bool GetCenter() const { return FCenter; }
  void SetCenter(bool center);
  bool GetDoubleBuffered() const { return FDoubleBuffered; }
  void SetDoubleBuffered(bool buffered);

  /// Takes the size of the image, and of its reflection, if AutoSize is on.
  void AdjustBounds();
  /// Renders the view as it looks with that image into a bitmap of the view's size.
  void PrepareImage(int index, TluBitmap& bitmap);
  /// Makes `bitmap` the reflection of that image; leaves it alone if there is no such image.
  void CreateReflectionBitmap(TluBitmap& bitmap, int index) const;

 protected:
  void Paint() override;
  void AdjustSize() override { AdjustBounds(); }
  void CMEnabledChanged(TMessage& message) override;
  void CMMouseEnter(TMessage& message) override;
  void CMMouseLeave(TMessage& message) override;

 private:
  void CreateReflection();
  /// The next painting makes a new one.
  void DestroyReflection() { FReflectionImage.reset(); }
  void DrawImage(TCanvas& canvas, int index, const TluBitmap* reflection) const;
  void ImageListChange(TObject* sender);

  TRequiresPackage FRequiresPackage;
  TluAnimationSlot FSlot;
  TluImageSources FSources{{this, &TluPngImageView::ImageListChange}};
  TWeak<TluAnimation> FAnimation;
  std::unique_ptr<TluBitmap> FReflectionImage;
  TWeak<TComponent> FReflectedSource;
  int FImageIndex = -1;
  bool FDoubleBuffered = false;
  bool FReflectionEffect = false;
  bool FCenter = false;
};

}  // namespace lumora
