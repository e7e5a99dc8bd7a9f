// The guide's transitions on a control.

#include "examples/guide/guide.h"

namespace guide {

void RecolorPanel(TluPanel& panel, TluAnimation* animation) {
  // Whatever the lambda does to the panel is revealed through the animation's effect.
  const bool alive = AnimateChange(panel, animation, [&] { panel.SetColor(clNavy); });
  if (alive) panel.Repaint();  // The panel may have been freed while the transition played.
}

void GivePanelItsAnimations(TluPanel& panel, TluAnimation& animation) {
  panel.SetBGChangeAnimation(&animation);
  panel.ColorChange(clTeal);  // Plays the effect, and returns when it has ended.
  panel.SetAnimation(&animation);
  panel.OnPrepareAnimation = [&](TObject* /*sender*/) { panel.SetCaption(L"Changed"); };
  panel.ExecuteAnimation();
}

}  // namespace guide
