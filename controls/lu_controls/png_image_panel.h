#pragma once

#include "controls/lu_controls/container.h"
#include "controls/lu_controls/image_sources.h"
#include "engine/lu_ani/animation.h"

namespace lumora {

/// A container that shows one image with its alpha over what lies behind; see TluImageSources for
/// where that comes from. The animated calls return when the transition has ended.
///
/// For OnMouseEnter and OnMouseLeave its children count as part of it. A pointer that leaves
/// through one of them is noticed up to a second late.
class LU_API TluPngImagePanel : public TluCustomContainer {
  LU_CLASS
 public:
  /// Fired by ExecuteAnimation, for the application to change the panel under the cover.
  TNotifyEvent OnPrepareAnimation;

  TluPngImagePanel();

  /// Fires OnPrepareAnimation and reveals the result by Animation; nothing without one.
  void ExecuteAnimation();
  TluAnimation* GetAnimation() const { return FAnimation; }
  void SetAnimation(TluAnimation* animation) { FAnimation = animation; }

  /// An index that no source serves shows no image.
  int GetImageIndex() const { return FImageIndex; }
  /// Goes through ChangeImageAnimation, even to the same index. The size stays.
  void SetImageIndex(int index);
  TluAnimation* GetChangeImageAnimation() const { return FChangeImageAnimation; }
  void SetChangeImageAnimation(TluAnimation* animation) { FChangeImageAnimation = animation; }

#if LUMORA_EDITION_12
  /// Its image is stretched over the panel.
  TCustomImageCollection* GetImageCollection() const { return FSources.ImageCollection; }
  void SetImageCollection(TCustomImageCollection* collection);
  bool GetImageCollectionProportional() const { return FImageCollectionProportional; }
  void SetImageCollectionProportional(bool proportional);
  TVirtualImageList* GetVirtualImageList() const { return FSources.GetVirtualImageList(); }
  void SetVirtualImageList(TVirtualImageList* list) { FSources.SetVirtualImageList(list); }
#endif
  /// Setting either of these two neither sizes nor repaints the panel.
  TluPngImageList* GetPngImageList() const { return FSources.PngImageList; }
  void SetPngImageList(TluPngImageList* list) { FSources.PngImageList = list; }
  TluPngImageStorage* GetPngImageStorage() const { return FSources.PngImageStorage; }
  void SetPngImageStorage(TluPngImageStorage* storage) { FSources.PngImageStorage = storage; }

  /// Calls AdjustBounds, also when AutoSize was on already.
  void SetAutoSize(bool autoSize) override;
  /// Takes the size of the image, if AutoSize is on. A collection's images have none.
  void AdjustBounds();

  void Paint() override { PaintPanel(GetCanvas()); }

 protected:
  void PaintPanel(TCanvas& canvas);
  /// Whether the pointer is on the window of the panel, of its cover or of one of its own children.
  bool CheckControls() const;

  void CreateWnd() override;
  void WndProc(TMessage& message) override;
  void WMMove(TMessage& message) override;
  void WMSize(TMessage& message) override;
  void WMTimer(TMessage& message) override;
  void CMMouseEnter(TMessage& message) override;
  void CMMouseLeave(TMessage& message) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

 private:
  void StartTimer();
  void StopTimer();
  void ImageListChange(TObject* sender);

  TluImageSources FSources{{this, &TluPngImagePanel::ImageListChange}};
  TWeak<TluAnimation> FAnimation;
  TWeak<TluAnimation> FChangeImageAnimation;
  int FImageIndex = -1;
  bool FImageCollectionProportional = false;
  bool FDown = false;
  bool FMouseIn = false;
};

}  // namespace lumora
