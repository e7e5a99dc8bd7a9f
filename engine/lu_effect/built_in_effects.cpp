/*
 * Enters the built-in effects in the registry from a single table of names and procedures. Each
 * procedure is held as a TluProc, a variant whose active alternative follows from the procedure's
 * own type, so the table does not have to state a kind. The frame routines later branch on that
 * same alternative to decide how a frame is composed.
 */
#include "engine/lu_effect/built_in_effects.h"

#include "engine/lu_effect/manual_effects.h"
#include "engine/lu_effect/registry.h"
#include "engine/pixels/effects/circles.h"
#include "engine/pixels/effects/diagonals.h"
#include "engine/pixels/effects/dissolves.h"
#include "engine/pixels/effects/figures.h"
#include "engine/pixels/effects/plasma.h"
#include "engine/pixels/effects/rotations.h"
#include "engine/pixels/effects/slide.h"
#include "engine/pixels/effects/stream.h"
#include "engine/pixels/effects/wipes.h"

namespace lumora {

// To add an effect, put a pair at the place where users should see it. The names are more than
// labels: TluAnimationRec keeps its effect by name and publishes it as a property, so renaming an
// entry would leave saved settings with a name that is no longer registered here.
void RegisterBuiltInEffects() {
  // Users see this order in every list of effects.
  const std::initializer_list<std::pair<std::wstring_view, TluProc>> effects = {
      {L"SmoothDiagonal", FadeSmoothDiagonal},
      {L"SmoothDiagonalIn", FadeSmoothDiagonalIn},
      {L"SmoothDiagonalOut", FadeSmoothDiagonalOut},
      {L"SmoothDown", FadeSmoothDown},
      {L"SmoothIn", FadeSmoothIn},
      {L"SmoothOut", FadeSmoothOut},
      {L"SmoothCrossOut", FadeSmoothCrossOut},
      {L"SmoothCrossIn", FadeSmoothCrossIn},
      {L"SmoothRectIn", FadeSmoothRectIn},
      {L"SmoothRectOut", FadeSmoothRectOut},
      {L"SlideDiagonal", FadeSlideDiagonal},
      {L"SlideDiagonalIn", FadeSlideDiagonalIn},
      {L"SlideDiagonalOut", FadeSlideDiagonalOut},
      {L"SlideDown", FadeSlideDown},
      {L"SlideIn", FadeSlideIn},
      {L"SlideOut", FadeSlideOut},
      {L"SlideCrossOut", FadeSlideCrossOut},
      {L"SlideCrossIn", FadeSlideCrossIn},
      {L"SlideRectOut", FadeSlideRectOut},
      {L"SlideRectIn", FadeSlideRectIn},
      {L"Fade", FadeMatrixFade},
      {L"FadeDiagonal", FadeMatrixDiagonal},
      {L"FadeDiagonalIn", FadeMatrixDiagonalIn},
      {L"FadeDiagonalOut", FadeMatrixDiagonalOut},
      {L"FadeDown", FadeMatrixDown},
      {L"FadeIn", FadeMatrixIn},
      {L"FadeOut", FadeMatrixOut},
      {L"FadeCrossOut", FadeMatrixCrossOut},
      {L"FadeCrossIn", FadeMatrixCrossIn},
      {L"FadeRectOut", FadeMatrixRectOut},
      {L"FadeRectIn", FadeMatrixRectIn},
      {L"Pixel", FadeMatrixPixel},
      {L"Pixel fade", FadeMatrixPixelFade},
      {L"Pixel line", FadeMatrixPixelLine},
      {L"CircleSlideOut", FadeCircleSlideOut},
      {L"CircleFadeOut", FadeCircleFadeOut},
      {L"CircleSmoothOut", FadeCircleSmoothOut},
      {L"CircleSlideIn", FadeCircleSlideIn},
      {L"CircleFadeIn", FadeCircleFadeIn},
      {L"CircleSmoothIn", FadeCircleSmoothIn},
      {L"CircleSlide", FadeCircleSlide},
      {L"CircleFade", FadeCircleFade},
      {L"CircleSmooth", FadeCircleSmooth},
      {L"DiamondSlideIn", FadeDiamondSlideIn},
      {L"DiamondFadeIn", FadeDiamondFadeIn},
      {L"DiamondSmoothIn", FadeDiamondSmoothIn},
      {L"DiamondSlideOut", FadeDiamondSlideOut},
      {L"DiamondFadeOut", FadeDiamondFadeOut},
      {L"DiamondSmoothOut", FadeDiamondSmoothOut},
      {L"RotateSlide", FadeRotateSlide},
      {L"RotateFade", FadeRotateFade},
      {L"RotateSmooth", FadeRotateSmooth},
      {L"Stream", FadeStream},
      {L"Plasma", FadePlasma},
      {L"Interlace", ProcSlideInterlace},
      {L"Corner", ProcSlideCorner},
      {L"Slide", ProcManualSlide},
      {L"Push", ProcManualPush},
      {L"Blur", ProcManualBlur},
      {L"SlideBack", ProcManualSlideBack},
  };
  // The entries are registered strictly from first to last, which is what carries the order of the
  // table over.
  for (const auto& [name, proc] : effects) {
    // The kind is the position of the active alternative in TluProc: 0 for the first, 1 for the
    // second. The enumerators of TluProcKind must therefore stand in the same order as the
    // alternatives, or effects would be registered under the wrong kind.
    RegisterProc(name, static_cast<TluProcKind>(proc.index()), proc);
  }
}

}  // namespace lumora
