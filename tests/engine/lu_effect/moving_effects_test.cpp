/*
 * Checks the effects that move pictures. The manual ones run beside plain models that work through
 * temporary bitmaps, on the same random pictures, and both must leave equal pixels and flags in
 * source and destination. The slide effects run through CalcFrame on a TScene, which wires two
 * plain pictures into a started slot, and are judged by the result image of its play.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <random>

#include "engine/lu_effect.h"

namespace lumora {
namespace {

TPoint Pick(const TluAnimationRec& animation, std::array<TPoint, 4> byDirection) {
  return byDirection[animation.GetRotation()];
}

// Draws the destination over the source, which receives the result. With a width of 20 and 25
// percent, x is 20 - 5 = 15; unrotated, the destination lands at -15 and its last 5 columns show
// on the left. At 100 percent the offset is 0.
void PlainSlide(TluBitmap& source, TluBitmap& dest, TluAnimationRec& animation, std::uint8_t p) {
  const int x = source.GetWidth() - MulDiv(source.GetWidth(), p, 100);
  const int y = source.GetHeight() - MulDiv(source.GetHeight(), p, 100);
  const TPoint at = Pick(animation, {{{-x, 0}, {0, y}, {x, 0}, {0, -y}}});
  dest.SetAlphaBlend(true);
  dest.Draw(source, at.X, at.Y);
}

// The source moves off over a copy of the destination, and the composed picture is then drawn
// back, because the caller looks for the result in the source.
void PlainSlideBack(TluBitmap& source, TluBitmap& dest, TluAnimationRec& animation,
                    std::uint8_t p) {
  const int x = MulDiv(source.GetWidth(), p, 100);
  const int y = MulDiv(source.GetHeight(), p, 100);
  const TPoint at = Pick(animation, {{{-x, 0}, {0, -y}, {x, 0}, {0, y}}});
  TluBitmap temp;
  dest.SetAlphaBlend(true);
  temp.Assign(dest);
  source.Draw(temp, at.X, at.Y);
  temp.Draw(source, 0, 0);
}

// The shifted copy goes first and the slide covers what it leaves free. At 25 percent of 20
// columns the old picture starts at 5, just where an equally wide new one ends.
void PlainPush(TluBitmap& source, TluBitmap& dest, TluAnimationRec& animation, std::uint8_t p) {
  const int x = MulDiv(source.GetWidth(), p, 100);
  const int y = MulDiv(source.GetHeight(), p, 100);
  const TPoint at = Pick(animation, {{{x, 0}, {0, -y}, {-x, 0}, {0, y}}});
  TluBitmap temp;
  temp.Assign(source);
  temp.Draw(source, at.X, at.Y);
  PlainSlide(source, dest, animation, p);
}

void PlainBlur(TluBitmap& source, TluBitmap& dest, TluAnimationRec&, std::uint8_t p) {
  if (p == 0) return;
  source.Assign(dest);
  Blur(source, (100 - p) / 10);
}

// Sizes start at 0, so empty pictures occur too, and source and destination mostly differ in size.
// About one pixel in eight has the key colour.
void Randomize(TluBitmap& image, std::mt19937& random) {
  image.SetSize(static_cast<int>(random() % 30), static_cast<int>(random() % 20));
  for (TluColor& pixel : image.GetPixels()) pixel = random() % 8 ? random() : luTransparent;
  image.SetAlphaBlend(random() % 3 == 0);
  image.SetTransparent(random() % 3 == 0);
}

auto StateOf(const TluBitmap& image) {
  return std::tuple(std::vector(image.GetPixels().begin(), image.GetPixels().end()),
                    image.GetWidth(), image.GetAlphaBlend(), image.GetTransparent());
}

TEST(ManualEffects, DrawWhatTheyWouldThroughTemporaryBitmaps) {
  const std::array<std::array<TluProcManual, 2>, 4> effects = {
      {{ProcManualSlide, PlainSlide},
       {ProcManualSlideBack, PlainSlideBack},
       {ProcManualPush, PlainPush},
       {ProcManualBlur, PlainBlur}}};
  TluAnimationRec animation;
  for (unsigned round = 0; round < 400; ++round) {
    // Seeding with the round gives the effect and its model the same pictures, flags and
    // percentage.
    const auto run = [&](TluProcManual proc) {
      std::mt19937 random(round);
      TluBitmap source;
      TluBitmap dest;
      Randomize(source, random);
      Randomize(dest, random);
      proc(source, dest, animation, static_cast<std::uint8_t>(random() % 21 * 5));
      return std::pair(StateOf(source), StateOf(dest));
    };
    // The round's remainder picks the effect and its quotient the rotation, so 16 rounds in a row
    // cover each pair once. Round 6 is a push with rotation 1.
    animation.SetRotation(TluRotation(round / 4 % 4));
    ASSERT_EQ(run(effects[round % 4][0]), run(effects[round % 4][1])) << round;
  }
}

constexpr TluColor Old = 0xFF102030;
constexpr TluColor New = 0xFFC0B0A0;

/// A started slot between two plain pictures.
struct TScene {
  // The slot points at members of the scene, so a scene has to stay where it was built.
  TScene(int width, int height, TluProc proc)
      : Source(width, height), Dest(std::make_unique<TluBitmap>(width, height)) {
    Source.Clear(Old);
    Dest->Clear(New);
    Slot.Animation = &Animation;
    Slot.SourceImage = &Source;
    Slot.DestImage = Dest.get();
    Slot.Play = MakePlay(Source, Animation, proc);
  }

  TluAnimationRec Animation;
  TluBitmap Source;
  std::unique_ptr<TluBitmap> Dest;
  TluMultiAniRec Slot;
};

TEST(SlideEffects, EndOnTheWholeDestination) {
  for (const TluProcSlide proc : {ProcSlideCorner, ProcSlideInterlace}) {
    for (const int width : {20, 33000}) {
      const TScene scene(width, 3, proc);
      for (const std::uint8_t percent : {0, 40, 100}) CalcFrame(scene.Slot, percent);
      EXPECT_EQ(std::ranges::count(scene.Slot.Play->ResultImage.GetPixels(), New), width * 3);
    }
  }
}

TEST(SlideEffects, MayFreeTheDestinationAndStopTheSlot) {
  // The routine must be a plain function pointer and cannot capture, so it reaches the scene
  // through this static.
  static TScene* current = nullptr;
  TScene scene(
      9, 9, +[](TluMatrixSlide matrix, int width, int height, std::uint8_t percent) {
        current->Dest.reset();
        current->Slot.Play.reset();
        ProcSlideCorner(matrix, width, height, percent);
      });
  current = &scene;
  // The slot drops its play inside the effect, which still writes to the matrix after that. The
  // play has to last until the frame is done and be gone once CalcFrame returns.
  const std::weak_ptr play = scene.Slot.Play;
  CalcFrame(scene.Slot, 100);
  EXPECT_TRUE(play.expired());
}

TEST(ManualEffects, ShowTheSourceThroughTheKeyColour) {
  const TScene scene(2, 1, ProcManualSlide);
  scene.Dest->SetPixel(1, 0, luTransparent | AlphaMask);
  CalcFrame(scene.Slot, 100);
  EXPECT_EQ(scene.Slot.Play->ResultImage.GetPixel(0, 0), New);
  EXPECT_EQ(scene.Slot.Play->ResultImage.GetPixel(1, 0), Old);
}

}  // namespace
}  // namespace lumora
