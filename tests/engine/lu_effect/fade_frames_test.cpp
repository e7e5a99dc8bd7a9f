/*
 * Composes single frames from a tiny red source and blue destination, and compares the resulting
 * pixels and the opacities left in the destination's alpha bytes. Start puts both pictures and a
 * fresh play into the slot and has to come before Frame, which composes one percentage and copies
 * the play's result image. With a routine given to Start, the frame comes from that effect;
 * without one, the animation's mask bitmap supplies the opacities. The last test calls
 * StretchAlphaRect alone on a plain array.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <vector>

#include "engine/lu_bitmap/kernels.h"
#include "engine/lu_effect/frames.h"
#include "host/core/scope_guard.h"

namespace lumora {
namespace {

using testing::Each;
using testing::ElementsAre;
using TAlphas = std::vector<int>;

constexpr TluColor Red = 0xFFFF0000;
constexpr TluColor Blue = 0xFF0000FF;

std::vector<TluColor> PixelsOf(const TluBitmap& bitmap) {
  return {bitmap.GetPixels().begin(), bitmap.GetPixels().end()};
}

TAlphas AlphasOf(std::span<const TluColor> pixels) {
  TAlphas alphas(pixels.size());
  std::ranges::transform(pixels, alphas.begin(), AlphaOf);
  return alphas;
}

/// From a red picture to a blue one, of 3 x 2 pixels: so the matrix has 4 x 3 cells.
class FadeFrames : public testing::Test {
 protected:
  FadeFrames() {
    Source->Clear(Red);
    Dest->Clear(Blue);
  }
  // The hook is static and its lambdas refer to the fixture, so it must not outlive the test.
  ~FadeFrames() override { DuringEffect = nullptr; }

  /// Gives every cell the percent's share of 255.
  static void Even(TluMatrixFade matrix, int width, int height, std::uint8_t percent) {
    if (DuringEffect) DuringEffect();
    std::fill_n(matrix.Cells, width * height, percent * 255 / 100);
  }

  void Start(std::optional<TluProc> proc) {
    Slot.Animation = Animation.Get();
    Slot.SourceImage = Source.get();
    Slot.DestImage = Dest.get();
    Slot.Play = MakePlay(*Source, *Animation, proc);
  }

  std::vector<TluColor> Frame(std::uint8_t percent) {
    CalcFrame(Slot, percent);
    return PixelsOf(Slot.Play->ResultImage);
  }

  /// The blues are 10, 20, 30 and so on, row after row.
  void SetMask(int width, int height) {
    TluBitmap mask(width, height);
    TluColor color = 0xFF336600;
    for (TluColor& pixel : mask.GetPixels()) pixel = color += 10;
    mask.AssignTo(Animation->GetBitmap());
  }

  static inline std::function<void()> DuringEffect;
  std::unique_ptr<TluBitmap> Source = std::make_unique<TluBitmap>(3, 2);
  std::unique_ptr<TluBitmap> Dest = std::make_unique<TluBitmap>(3, 2);
  TOwned<TluAnimationRec> Animation = CreateOwned<TluAnimationRec>();
  TluMultiAniRec Slot;
};

// The matrix is a cell wider and higher than the picture, so without rotation the mask's last
// column and row are not seen: rows of four begin 10, 20, 30 and 50, 60, 70. For vrRotate90 the
// mask is 3 x 4, and a row of the picture reads down one of its columns: 10, 40, 70.
TEST_F(FadeFrames, MaskIsTheOpacityHalfWayInEveryRotation) {
  const struct {
    TluRotation Rotation;
    int Width, Height;
    TAlphas Alphas;
  } cases[] = {
      {vrNone, 4, 3, {10, 20, 30, 50, 60, 70}},
      {vrRotate90, 3, 4, {10, 40, 70, 20, 50, 80}},
      {vrRotate180, 4, 3, {120, 110, 100, 80, 70, 60}},
      {vrRotate270, 3, 4, {30, 60, 90, 20, 50, 80}},
  };
  for (const auto& c : cases) {
    Animation->SetRotation(c.Rotation);
    SetMask(c.Width, c.Height);
    Start({});
    // The percentage shifts the mask's levels: 100 adds 255 and 0 takes 255 away, so the opacities
    // end at one limit whatever the mask holds. At 50 the shift is 0 and the levels come out
    // unchanged.
    EXPECT_THAT(Frame(100), Each(Blue));
    EXPECT_THAT(Frame(0), Each(Red));
    Frame(50);
    EXPECT_EQ(AlphasOf(Dest->GetPixels()), c.Alphas) << int{c.Rotation};
  }
}

TEST_F(FadeFrames, MaskIsStretchedAndItsLevelsAreRounded) {
  SetMask(2, 1);
  Start({});
  Frame(55);  // 280.5 - 255 is rounded up.
  // The two mask pixels spread over four columns as 10, 10, 20, 20, of which three are seen. The
  // shift of 26 makes them 36, 36, 46.
  EXPECT_THAT(AlphasOf(Dest->GetPixels()), ElementsAre(36, 36, 46, 36, 36, 46));
}

TEST_F(FadeFrames, EmptyMaskCountsAsWhite) {
  Start({});
  EXPECT_THAT(Frame(0), Each(Red));
  EXPECT_THAT(Frame(50), Each(Blue));
}

TEST_F(FadeFrames, KeyColourNeverShows) {
  // Even with full alpha the key colour has to give way: the frame shows the source there and
  // takes the added alpha out of the destination.
  Dest->SetPixel(1, 0, luTransparent | AlphaMask);
  Start(Even);
  EXPECT_THAT(Frame(100), ElementsAre(Blue, Red, Blue, Blue, Blue, Blue));
  EXPECT_EQ(Dest->GetPixel(1, 0), luTransparent);
  EXPECT_TRUE(Dest->GetAlphaBlend());
}

TEST_F(FadeFrames, SourceIsDrawnAsItsFlagsSay) {
  Source->SetPixel(0, 0, luTransparent);
  Source->SetTransparent(true);
  Start(Even);
  EXPECT_THAT(Frame(0), ElementsAre(0, Red, Red, Red, Red, Red));
}

TEST_F(FadeFrames, BlendWithTheInstalledKernel) {
  const TScopeGuard restore([] { SetupLowLevel(); });
  LineAlphaBlendFunc = [](const TluColor*, TluColor* dst, int count) {
    std::fill_n(dst, count, 7);
  };
  Start(Even);
  EXPECT_THAT(Frame(50), Each(7));
}

TEST_F(FadeFrames, TurnedFramesAreAlikeInOnePassAndThroughTheInstalledKernel) {
  // Opacities that tell every cell from the others, so that a wrong turn shows.
  const auto ramp = +[](TluMatrixFade matrix, int width, int height, std::uint8_t) {
    for (int i = 0; i < width * height; ++i)
      matrix.Cells[i] = static_cast<std::uint8_t>(40 + 19 * i);
  };
  // A lambda that captures does not convert to a function pointer, so the wrapper finds the kernel
  // in a static. It is assigned apart from its declaration because an initializer would run only
  // once.
  static TluAlphaBlendLine usual;
  usual = LineAlphaBlendFunc;
  const TScopeGuard restore([] { SetupLowLevel(); });
  for (const TluRotation rotation : {vrRotate90, vrRotate180, vrRotate270}) {
    Animation->SetRotation(rotation);
    std::vector<std::vector<TluColor>> frames;
    for (const bool onePass : {true, false}) {
      LineAlphaBlendFunc = onePass ? usual : [](const TluColor* src, TluColor* dst, int count) {
        usual(src, dst, count);
      };
      Dest->Clear(Blue);
      Start(ramp);
      frames.push_back(Frame(50));
      frames.push_back(PixelsOf(*Dest));
    }
    EXPECT_EQ(frames[0], frames[2]) << int{rotation};
    EXPECT_EQ(frames[1], frames[3]) << int{rotation};
  }
}

TEST_F(FadeFrames, SurviveAnEffectThatResizesOrFreesWhatTheyUse) {
  Start(Even);
  DuringEffect = [&] {
    Dest->SetSize(9, 1);
    Dest->Clear(Blue);
  };
  // The destination is now 9 x 1, so only the first row of the 3 x 2 picture can turn blue.
  EXPECT_THAT(Frame(100), ElementsAre(Blue, Blue, Blue, Red, Red, Red));

  DuringEffect = [&] {
    Dest->SetSize(3, 2);
    Source->SetSize(1, 1);
  };
  // The source now covers one pixel, which comes out as 0. The other five are those of the frame
  // before, as the play is still the same.
  EXPECT_THAT(Frame(0), ElementsAre(0, Blue, Blue, Red, Red, Red));

  DuringEffect = [&] {
    Source.reset();
    Dest.reset();
    Slot = {};
  };
  // Called directly, since Frame would read the play's result afterwards and the slot has no play
  // left.
  CalcFrame(Slot, 50);
  EXPECT_FALSE(Slot.Play);
}

TEST_F(FadeFrames, EachComposesOnlyItsOwnKindOfEffect) {
  const auto slide = +[](TluMatrixSlide, int, int, std::uint8_t) {};
  const auto manual = +[](TluBitmap&, TluBitmap&, TluAnimationRec&, std::uint8_t) {};
  const struct {
    std::optional<TluProc> Proc;
    TluColor ByFade, ByMask;
  } cases[] = {{Even, Blue, Red}, {{}, Red, Blue}, {slide, Red, Red}, {manual, Red, Red}};
  for (const auto& c : cases) {
    for (const auto& [calcFrame, expected] :
         {std::pair{&CalcFrameFade, c.ByFade}, std::pair{&CalcFrameBitmap, c.ByMask}}) {
      Start(c.Proc);
      // Starting from red shows whether a composer passed over the slot, because the one that
      // answers for it leaves blue at 100 percent.
      Slot.Play->ResultImage.Clear(Red);
      calcFrame(Slot, 100);
      EXPECT_THAT(PixelsOf(Slot.Play->ResultImage), Each(expected)) << c.Proc.has_value();
    }
  }
}

TEST(StretchAlphaRect, StepsInFixedPointAndClips) {
  // The 7 lies just before the matrix, so a read at column -1 would stay inside the array and show
  // up in the alphas.
  const std::uint8_t cells[] = {7, 1, 2, 3, 4, 5, 6};
  const std::uint8_t* const matrix = &cells[1];  // Its rows are 3 cells long.
  const struct {
    int X, Width, YSrc;
    TAlphas Alphas;
    int XSrc = 0;
  } cases[] = {
      {1, 3, 1, {9, 4, 5, 6, 9, 9}},
      {0, 2, 0, {1, 2, 9, 9, 9, 9}},
      {0, 9, 0, {1, 1, 1, 1, 2, 2}},   // Three steps of a third fall just short of a cell.
      {-2, 6, 0, {1, 2, 2, 3, 9, 9}},  // So does the start of a clipped rectangle.
      {6, 3, 0, {9, 9, 9, 9, 9, 9}},
      {3, -3, 0, {9, 9, 9, 9, 9, 9}},
      {3, INT_MAX, 0, {9, 9, 9, 9, 9, 9}},
      {0, 3, 2, {9, 9, 9, 9, 9, 9}},      // The source rectangle misses the pixels.
      {0, 3, 0, {9, 9, 9, 9, 9, 9}, -1},  // It begins before the matrix.
  };
  for (const auto& c : cases) {
    std::vector<TluColor> pixels(12, 0x09123456);
    // The target is 6 x 2 and the rectangle starts at row 1 with a height of 4, so it also sticks
    // out below, and the first row has to keep its 9. With X 0 and Width 2 a step is 1.5 cells,
    // which picks cells 0 and 1.
    StretchAlphaRect(pixels.data(), 6, 2, c.X, 1, c.Width, 4, c.XSrc, c.YSrc, 3, 1, matrix);
    EXPECT_THAT(AlphasOf(std::span(pixels).first(6)), Each(9));
    EXPECT_EQ(AlphasOf(std::span(pixels).last(6)), c.Alphas) << c.X << ' ' << c.Width;
    for (const TluColor pixel : pixels) EXPECT_EQ(WithAlpha(pixel, 0), 0x123456U);
  }
}

}  // namespace
}  // namespace lumora
