#pragma once

#include <memory>
#include <vector>

#include "engine/lu_effect/multi_animation.h"
#include "host/ui/control.h"

namespace lumora {

class TluAnimationList;

enum TluAnimationState { asNormal, asExecuting };

/// A transition that can be carried out on a live control: FreezeControl, change the control,
/// Execute, Restore. AnimateChange does all four. It can also play between two given images.
///
/// Playing handles messages, and anything may happen meanwhile. A transition that is started
/// from inside another on the same spot takes over from it, so the last change is what shows.
class LU_API TluAnimation : public TluAnimationRec {
  LU_CLASS
 public:
  /// Fired before and after each play; OnFinish also when another one has taken over.
  TNotifyEvent OnStart;
  TNotifyEvent OnFinish;
  /// Fired when the animation has been renamed or taken out of its list; it is for designers.
  TNotifyEvent OnInternalChange;

  /// Covers `rect` of the control, in its window coordinates, with its present look, or with
  /// `sourceImage`. A control without a window is frozen through its parent. Does nothing while
  /// this animation holds a freeze.
  void FreezeControl(TControl* control, const TRect& rect,
                     std::unique_ptr<TluBitmap> sourceImage = nullptr);
  /// The same with `rect` in client coordinates.
  void FreezeControlClient(TControl* control, const TRect& rect,
                           std::unique_ptr<TluBitmap> sourceImage = nullptr);
  /// Whether this animation holds a freeze, of whichever control.
  bool IsControlFrozen(const TControl* control = nullptr) const;
  /// Plays, on the cover, from the frozen look to DestImage or else the control's new look. A
  /// control that is no longer on the screen has no new look, and nothing plays.
  void Execute();
  /// Removes the cover and frees the images of the freeze.
  void Restore();
  /// Whether Restore redraws the control and its children at once. It lasts for one freeze.
  bool GetForceControlUpdate() const { return FForceControlUpdate; }
  void SetForceControlUpdate(bool force) { FForceControlUpdate = force; }

  /// The two pictures, which are made opaque. One given by a plain pointer stays the caller's.
  TluBitmap* GetSourceImage() const { return FSourceImage; }
  void SetSourceImage(TluBitmap* image);
  TluBitmap* GetDestImage() const { return FDestImage; }
  void SetDestImage(TluBitmap* image);
  /// Hands an image over to the freeze, to be freed by Restore.
  void SetDestImage(std::unique_ptr<TluBitmap> image) { SetDestImage(Keep(std::move(image))); }
  /// Plays from SourceImage to DestImage at (x, y), and returns when DestImage shows there.
  void ExecuteImage(TCanvas& canvas, int x, int y);
  /// The same at (0, 0) between these two images; the properties, and any freeze, are left alone.
  void PlayImages(TCanvas& canvas, TluBitmap& source, TluBitmap& dest);

  /// asExecuting while ExecuteImage plays.
  TluAnimationState GetState() const { return FState; }
  void SetState(TluAnimationState state) { FState = state; }

  /// Opens the animation editor on this animation.
  void ShowDesigner();

  /// The list that holds the animation, or null.
  TluAnimationList* GetParent() const { return FParent; }
  bool HasParent() const override { return GetParent() != nullptr; }
  TComponent* GetParentComponent() const override;
  void SetParentComponent(TComponent* parent) override;
  void SetName(std::wstring_view name) override;

 protected:
  void BeforeDestruction() override;

 private:
  friend class TluAnimationList;

  struct TFreeze : TObject {
    TWeak<TControl> Control;
    /// In the control's window coordinates.
    TRect Rect;
    /// The image that the cover was given.
    TWeak<TluBitmap> Shown;
    /// The look that the last Execute captured.
    TWeak<TluBitmap> Captured;
  };

  /// One call of ExecuteImage or PlayImages that has not returned yet.
  struct TPlay : TObject {
    /// Takes the spot from the animation's other plays.
    TPlay(TluAnimation& animation, TCanvas& canvas, TPoint position);

    /// Null once another play has taken the spot.
    TWeak<TCanvas> Canvas;
    TPoint Position;
    TluTransition Transition;
  };

  TluBitmap* Keep(std::unique_ptr<TluBitmap> image);
  TCanvas* GetFreezeCanvas() const;
  /// Whether the control is still on the screen, and its new look is now DestImage.
  bool CaptureNewLook();
  void Run(TPlay& play, TWeak<TluBitmap> source, TWeak<TluBitmap> dest);
  void Wait(const TPlay& play);

  TWeak<TluAnimationList> FParent;
  TWeak<TluBitmap> FSourceImage;
  TWeak<TluBitmap> FDestImage;
  std::vector<std::unique_ptr<TluBitmap>> FOwnedImages;
  std::unique_ptr<TFreeze> FFreeze;
  std::vector<TWeak<TPlay>> FPlays;
  TluAnimationState FState = asNormal;
  bool FForceControlUpdate = false;
};

}  // namespace lumora
