#pragma once

#include "controls/lu_controls/animation_slot.h"
#include "engine/unit.h"
#include "host/graphics/picture.h"
#include "host/ui/graphic_control.h"

namespace lumora {

/// A button that shows a picture for each of its states (normal, hot and pressed), centred in its
/// bounds, and animates the changes between them.
///
/// OnClick fires when any mouse button is released over it. A disabled button fires no event.
class LU_API TluXButton : public TGraphicControl {
  LU_CLASS
 public:
  TluXButton();

  /// Plays each change of state; null for none.
  TluAnimation* GetAnimation() const { return FAnimation; }
  void SetAnimation(TluAnimation* animation) { FAnimation = animation; }

  /// The setters take a copy and do not repaint. With AutoSize, which is on at first, setting the
  /// normal picture also sizes the button.
  TPicture& GetImageNormal() { return FImageNormal; }
  void SetImageNormal(const TPicture& picture);
  /// Shown under the mouse; the normal picture stands in for an empty one.
  TPicture& GetImageHot() { return FImageHot; }
  void SetImageHot(const TPicture& picture) { FImageHot.Assign(picture); }
  /// Shown while pressed and under the mouse; the hot picture stands in for an empty one.
  TPicture& GetImagePressed() { return FImagePressed; }
  void SetImagePressed(const TPicture& picture) { FImagePressed.Assign(picture); }

  /// Switching it on sizes the button, even if it was on already.
  void SetAutoSize(bool autoSize) override;
  bool GetDoubleBuffered() const { return FDoubleBuffered; }
  void SetDoubleBuffered(bool buffered);
  /// Whether a bitmap's background colour is left out.
  bool GetTransparent() const { return FTransparent; }
  void SetTransparent(bool transparent);

 protected:
  /// Keeps the bounds that the file gives, though AutoSize is on.
  void LoadingEnded() override;
  /// Fires OnClick, unless the button is being designed or loaded.
  virtual void ButtonClick();
  /// The graphic of the present state; null if there is none.
  TGraphic* CurGraphic() const { return CurPicture().GetGraphic(); }
  /// The normal picture's place, or the whole button while that is empty. Transitions stretch
  /// every picture to it.
  TRect CalcDestRect() const;

  void Paint() override;
  void AdjustSize() override;
  void ChangeScale(int m, int d, bool isDpiChange) override;
  /// Does nothing: ButtonClick takes its place.
  void Click() override {}
  void CMMouseEnter(TMessage& message) override;
  void CMMouseLeave(TMessage& message) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

 private:
  const TPicture& CurPicture() const;
  TRect NormalPictureRect() const;
  void DrawPicture(TCanvas& canvas, const TPicture& picture, const TRect& rect) const;
  TluAnimationSlot::TRenderLook CurLook();
  /// Sets one of the two flags and shows it. Answers whether the button is there to fire events.
  bool ChangeState(bool& flag, bool value);

  TRequiresPackage FRequiresPackage;
  TluAnimationSlot FSlot;
  TWeak<TluAnimation> FAnimation;
  TPicture FImageNormal;
  TPicture FImageHot;
  TPicture FImagePressed;
  bool FDoubleBuffered = true;
  bool FTransparent = false;
  bool FMouseInControl = false;
  bool FPressed = false;
};

}  // namespace lumora
