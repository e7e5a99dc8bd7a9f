#pragma once

#include <memory>
#include <optional>

#include "engine/lu_ani/animation.h"
#include "engine/lu_utils/regions.h"
#include "engine/unit.h"
#include "host/graphics/picture.h"
#include "host/ui/form.h"
#include "host/ui/window_proc_hook.h"

namespace lumora {

class TFormPassage;

/// Animates the showing and hiding of the form that owns it, and can give it the shape of a
/// picture. Where the effect cannot be used, the form fades instead.
///
/// It works from Loaded until the form's window is destroyed; call Loaded for one made in code.
/// A form that is shown or hidden in the middle of an animation ends up as it was last told.
class LU_API TluAnimationForm : public TComponent {
  LU_CLASS
 public:
  TluAnimationForm();

  TluAnimation* GetShowAnimation() const { return FShowAnimation; }
  void SetShowAnimation(TluAnimation* animation) { FShowAnimation = animation; }
  /// Under desktop composition a form always fades out, and only this one's Time counts.
  TluAnimation* GetHideAnimation() const { return FHideAnimation; }
  void SetHideAnimation(TluAnimation* animation) { FHideAnimation = animation; }
  /// Whether only the first show after loading is animated.
  bool GetShowAnimationExecOnce() const { return FShowAnimationExecOnce; }
  void SetShowAnimationExecOnce(bool once) { FShowAnimationExecOnce = once; }
  /// Whether only the first hide after loading is animated.
  bool GetHideAnimationExecOnce() const { return FHideAnimationExecOnce; }
  void SetHideAnimationExecOnce(bool once) { FHideAnimationExecOnce = once; }

  /// The form takes this picture's size at once, and its shape when it is next animated.
  TPicture& GetMask() { return FMask; }
  void SetMask(const TPicture& mask);
  TColor GetMaskColor() const { return FMaskColor; }
  void SetMaskColor(TColor color) { FMaskColor = color; }
  /// Whether the pixels of MaskColor are cut out of the form, or are all that is left of it.
  TluMaskMode GetMaskMode() const { return FMaskMode; }
  void SetMaskMode(TluMaskMode mode) { FMaskMode = mode; }
  /// The shape for the form's cover, which stays the component's; null after a show effect.
  HRGN GetRegion() const { return FRegion.Get(); }

  /// Whether the effect may play. Under desktop composition a form with a border is asked, by
  /// CM_CANSTARTFORMANIMATION.
  bool CanAnimate();

  void Loaded() override;

 protected:
  ~TluAnimationForm() override;

  void BeforeDestruction() override;

 private:
  TCustomForm* GetForm() const;
  void AdjustSizeByMask();
  void InitFormHandle();
  void LeaveForm();

  void FormWndProc(TMessage& message, const TWndMethod& next);
  void VisibilityRequested(bool visible);
  void PositionChanging(WINDOWPOS& position);
  void PositionChanged(const WINDOWPOS& position);
  void ShowFormWindow(int command);

  void PrepareRegion();
  TWeak<TFormPassage> BeginPassage(TluAnimation* animation);
  void EndPassage(const TFormPassage* passage);
  void PrepareShowAnimation();
  void FinishShowAnimation();
  void PrepareHideAnimation();
  void FinishHideAnimation();

  TRequiresPackage FRequiresPackage;
  TPicture FMask;
  TColor FMaskColor = clBlack;
  TluMaskMode FMaskMode = mmExclude;
  TWeak<TluAnimation> FShowAnimation;
  TWeak<TluAnimation> FHideAnimation;
  TRegionHandle FRegion;
  std::optional<TWindowProcHook> FHook;
  std::unique_ptr<TFormPassage> FPassage;
  bool FShowAnimationComplete = false;
  bool FHideAnimationComplete = false;
  bool FShowAnimationExecOnce = false;
  bool FHideAnimationExecOnce = false;
  bool FShowExec = false;  // The one show that ExecOnce allows has happened.
  bool FHideExec = false;
  bool FVisibleRequested = false;  // What the application asked for last.
  bool FOwnRequest = false;        // The component itself is showing or hiding the window.
};

/// The first TluAnimationForm that the form owns, or null.
LU_API TluAnimationForm* FindAnimationForm(const TCustomForm& form);

}  // namespace lumora
