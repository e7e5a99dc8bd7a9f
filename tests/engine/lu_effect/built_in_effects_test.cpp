// The effects that the package registers, seen through the unit's header alone.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/lu_effect.h"
#include "host/core/random.h"
#include "host/core/scope_guard.h"

namespace lumora {
namespace {

// One row of the expected table: the bare name, without the prefix that the list puts before it,
// and the routine. The routine sits in a variant whose alternative tells its kind.
struct TBuiltIn {
  const wchar_t* Name;
  TluProc Proc;
};

TEST(BuiltInEffects, AreTheUnitsRoutinesListedInTheirOrder) {
  // Made at run time: a static table would hold the addresses of this program's import thunks.
  const TBuiltIn builtIns[] = {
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
  // Indexed by the alternative that the variant holds: 0 for a fade routine, 1 for a slide, 2 for
  // a manual one. The order of the prefixes has to follow that of the alternatives in TluProc.
  constexpr std::array Prefixes{SFade, SSlide, SManual};
  const auto& names = GetEffectList().GetStrings();
  // The list opens with two entries that have no row in the table, so 60 rows make 62 names. A
  // wrong size ends the test before names is indexed.
  ASSERT_EQ(names.size(), std::size(builtIns) + 2);
  EXPECT_EQ(names[0], SRandomSelection);
  EXPECT_EQ(names[1], SBitmap);
  for (std::size_t i = 0; i < std::size(builtIns); ++i) {
    const auto& [name, proc] = builtIns[i];
    const std::wstring displayName = std::wstring(Prefixes.at(proc.index())) + name;
    EXPECT_EQ(names[i + 2], displayName);
    // ProcList lacks those two entries, so its index is the row's own: Interlace, row 54, is
    // names[56] but item 54.
    const TluProcItem* const item = ProcList->Get(static_cast<int>(i));
    EXPECT_EQ(item->GetName(), displayName);
    EXPECT_TRUE(item->GetProc() == proc) << testing::PrintToString(displayName);
  }
}

TEST(BuiltInEffects, DrawAtRandomWithoutTouchingTheApplicationsNumbers) {
  // The seed is read when the guard is made, before the loop overwrites it, and is put back on
  // leaving, so that tests run later see no change.
  const TScopeGuard restore([seed = GetRandSeed()] { SetRandSeed(seed); });
  for (const TluProcFade proc :
       {FadeMatrixPixel, FadeMatrixPixelFade, FadeMatrixPixelLine, FadeStream}) {
    // Set anew for each routine, so that one that moves the seed does not make the next one fail
    // as well.
    SetRandSeed(12345);
    // One byte for each of the 1200 cells. The matrix is handed over as a bare pointer, so the
    // buffer must be as large as the width and height that go with it.
    std::vector<std::uint8_t> cells(40 * 30);
    proc({cells.data()}, 40, 30, 50);
    EXPECT_EQ(GetRandSeed(), 12345U);
  }
}

}  // namespace
}  // namespace lumora
