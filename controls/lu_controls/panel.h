#pragma once

#include <optional>

#include "controls/lu_controls/background.h"
#include "engine/lu_ani/animation.h"

namespace lumora {

/// A container with a picture for a background, which can drag its form and reveal any change of
/// its look through a transition. The animated calls return when that has ended.
class LU_API TluPanel : public TluCustomBackground {
  LU_CLASS
 public:
  /// Fired by ExecuteAnimation, for the application to change the panel under the cover.
  TNotifyEvent OnPrepareAnimation;

  TluPanel();

  /// Fires OnPrepareAnimation and reveals the result by Animation; nothing without one.
  void ExecuteAnimation();
  /// Sets Color, through BGChangeAnimation.
  void ColorChange(TColor color);
  /// Goes through BGChangeAnimation, even to the same index.
  void SetBGImageIndex(int index) override;

  TluAnimation* GetAnimation() const { return FAnimation; }
  void SetAnimation(TluAnimation* animation) { FAnimation = animation; }
  TluAnimation* GetBGChangeAnimation() const { return FBGChangeAnimation; }
  void SetBGChangeAnimation(TluAnimation* animation) { FBGChangeAnimation = animation; }
  TluImageList* GetBGImageList() const { return FSources.ImageList; }
  void SetBGImageList(TluImageList* list) { FSources.ImageList = list; }
#if LUMORA_EDITION_12
  /// It goes before BGImageList.
  TCustomImageCollection* GetBGImageCollection() const { return FSources.ImageCollection; }
  void SetBGImageCollection(TCustomImageCollection* collection);
#endif
  /// Whether dragging the panel moves its form.
  bool GetFormDrag() const { return FFormDrag; }
  void SetFormDrag(bool formDrag);

  void Paint() override { PaintPanel(GetCanvas()); }

 protected:
  void PaintPanel(TCanvas& canvas) { PaintBG(canvas); }
  TluBackgroundSources GetBackgroundSources() const override { return FSources; }

  void CMMouseEnter(TMessage& message) override;
  void CMMouseLeave(TMessage& message) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

 private:
  TWeak<TluAnimation> FAnimation;
  TWeak<TluAnimation> FBGChangeAnimation;
  TluBackgroundSources FSources;
  bool FFormDrag = false;
  /// Where the pointer was last seen on the screen, while the form is being dragged.
  std::optional<TPoint> FDragPoint;
};

}  // namespace lumora
