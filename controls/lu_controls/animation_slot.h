#pragma once

#include <functional>
#include <optional>

#include "engine/lu_ani/animation.h"
#include "host/ui/window_proc_hook.h"

namespace lumora {

/// What a control needs to animate its own look without waiting: a slot of the engine, reserved
/// for as long as this object lives, and the two images that play in it.
///
/// However a transition ends, the control paints its place afterwards, so nothing stale stays on
/// the screen.
class LU_API TluAnimationSlot : public TObject {
 public:
  /// Paints one look into an image of the right size.
  using TRenderLook = std::function<void(TluBitmap& image)>;

  TluAnimationSlot();
  ~TluAnimationSlot() override;

  /// The reserved slot; -1 when none was free, and each transition has to borrow one.
  int GetAniIndex() const { return FAniIndex; }
  /// The two looks of the latest transition.
  const TluBitmap& GetSourceImage() const { return SourceImage; }
  const TluBitmap& GetDestImage() const { return DestImage; }
  bool IsRunning() const { return FTransition.IsRunning(); }

  /// Starts a transition over `area` of the control's canvas, in place of any that is running. The
  /// control has its new state already, and is repainted if nothing can play, as without an
  /// animation. Rendering runs paint handlers, so the control may be gone afterwards. Answers
  /// whether the transition has started.
  bool Play(TControl& control, TCanvas& canvas, const TRect& area, TluAnimation* animation,
            const TRenderLook& oldLook, const TRenderLook& newLook);
  /// The same over the whole of a control, until that is moved, resized, shown or hidden.
  template <class Control>
  void Play(Control& control, TluAnimation* animation, const TRenderLook& oldLook,
            const TRenderLook& newLook) {
    if (Play(control, control.GetCanvas(), control.GetClientRect(), animation, oldLook, newLook)) {
      Watch(control);
    }
  }
  /// Ends the slot's transition where it is, if one is playing, without drawing its last frame.
  void Stop() { FTransition.Stop(); }

 private:
  bool Render(TluBitmap& image, TSize size, const TRenderLook& look);
  void Watch(TControl& control);
  void Overhear(TMessage& message, const TWndMethod& next);

  TluBitmap SourceImage;
  TluBitmap DestImage;
  int FAniIndex = -1;
  TluTransition FTransition;
  std::optional<TWindowProcHook> FHook;
};

}  // namespace lumora
