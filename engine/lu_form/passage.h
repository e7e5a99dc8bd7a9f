#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/lu_ani/animation.h"
#include "engine/lu_form/window_looks.h"
#include "host/ui/form.h"

namespace lumora {

/// One animated show or hide of a form, and all that it has done to the screen so far.
///
/// Its steps handle messages, so it may be destroyed in the middle of any of them. That undoes
/// everything at once, and the step returns false; as it does when the animation is freed or the
/// application ends.
class TFormPassage : public TObject {
 public:
  TFormPassage(TCustomForm& form, TluAnimation& animation);
  ~TFormPassage() override;

  /// Makes the form layered, at this alpha.
  void SetAlpha(std::uint8_t alpha);
  /// Takes the form's alpha to 255 or to 0, in the animation's time.
  bool Fade(bool in);

  /// Covers the place of the form, which is still hidden, with what the screen shows there.
  bool CoverWithDesktop();
  /// Covers the form with its own look, and makes what lies behind it the destination.
  bool CoverWithForm();
  /// Whether there is a cover on which the effect has not yet been started.
  bool IsWaitingToPlay() const { return FCovered && !FPlayed; }
  /// Puts the cover on top of the topmost windows, the form's among them, and repaints it.
  void RaiseCover() const;
  /// Plays the animation on the cover, once the form's activation has come and gone. False when
  /// the passage, the animation or the application has ended meanwhile.
  bool Play();

 private:
  /// What the screen shows where the form is, as far as it lies on the desktop; the cover covers
  /// that part.
  std::unique_ptr<TluBitmap> GrabDesktop() const;
  bool Cover(std::unique_ptr<TluBitmap> image);
  /// Handles messages, and calls `tick` with the milliseconds so far, until that gives false.
  bool TickWhile(const std::function<bool(int)>& tick);

  TCustomForm& FForm;
  TWeak<TluAnimation> FAnimation;
  std::optional<TLayeredWindow> FLayered;
  std::unique_ptr<TVanishedWindow> FVanished;
  bool FCovered = false;
  bool FPlayed = false;
};

}  // namespace lumora
