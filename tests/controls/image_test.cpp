/*
 * Checks an image control that plays an animation whenever it gets another picture. The fixture
 * shows a red picture, with green and blue as the next indexes. `Midway` is called first, to set
 * what shall happen during the next transition, and the change of picture follows. That change
 * returns once the transition is over, so the tests read the final color right after it without
 * waiting.
 */
#include <optional>

#include "controls/lu_image.h"
#include "tests/engine/transition_fixture.h"
#include "tests/support/colors.h"

namespace lumora::test {
namespace {

class AnimatedImage : public TTransitionFixture {
 protected:
  AnimatedImage() {
    for (const COLORREF color : {Red, Green, Blue}) {
      TBitmap bitmap(40, 40);
      Fill(bitmap.GetCanvas(), {0, 0, 40, 40}, static_cast<TColor>(color));
      Pictures->GetImages().Add()->GetPicture().Assign(bitmap);
    }
    Image = AddImage(10);
    ShowForm();
  }

  /// An image that shows red.
  TluImage* AddImage(int left) {
    // The control is larger than the 40 x 40 pictures, so a change of stretching or scaling can be
    // seen.
    auto* const image = Add<TluImage>(Bounds(left, 10, 60, 60));
    image->SetAnimation(Animation);
    image->SetImages(Pictures.Get());
    image->SetImageIndex(0);
    return image;
  }

  // The point (20, 20) lies inside a picture of 40 x 40 whether it is drawn in the corner or in
  // the middle.
  static COLORREF ColorOf(const TluImage& image) { return CaptureClient(image).GetPixel(20, 20); }

  void ExpectRedFadingToBlue() {
    // Red has gone from 255 to 255 * 0.6 = 153 when the fade is 40% done; the 3 allows for
    // rounding and timing.
    Midway([this] { EXPECT_NEAR(GetRValue(ColorOf(*Image)), 153, 3); });
    Image->SetImageIndex(2);
    EXPECT_EQ(ColorOf(*Image), Blue);
  }

  // Whatever a transition left on screen must equal what a full repaint draws, or some part was
  // not invalidated.
  void ExpectFreshScreen() {
    const TScreenshot shown = CaptureClient(*Form);
    Form->Repaint();
    EXPECT_TRUE(SameImage(shown, CaptureClient(*Form)));
  }

  TOwned<TluImageList> Pictures = CreateOwned<TluImageList>();
  // Weak, because some tests free the image themselves; it then reads as null.
  TWeak<TluImage> Image;
};

TEST_F(AnimatedImage, PlaysToTheChosenPictureAndKeepsItForABadIndex) {
  ExpectRedFadingToBlue();
  // Set after the first transition, so the log would show a start caused by the bad index or by
  // clearing the picture.
  Animation->OnStart = Logs("start");
  Image->SetImageIndex(3);
  EXPECT_EQ(Image->GetImageIndex(), -1);
  EXPECT_EQ(ColorOf(*Image), Blue);
  Image->GetPicture().Clear();
  EXPECT_THAT(Log, testing::IsEmpty());
}

TEST_F(AnimatedImage, ShowsTheOldLookUntilTheFirstFrame) {
  std::optional<COLORREF> atStart;
  Animation->OnStart = [&](TObject*) { atStart = ColorOf(*Image); };
  Image->SetImageIndex(1);
  EXPECT_EQ(atStart, Red);
}

TEST_F(AnimatedImage, PlaysATranslucentPictureAsItIsPainted) {
  std::optional<TScreenshot> lastFrame;
  // The last frame must match the normal painting. With a translucent picture, a frame drawn over
  // the previous one instead of over the background would differ.
  Animation->OnFinish = [&](TObject*) { lastFrame = CaptureClient(*Image); };
  Image->GetPicture().LoadFromFile(DataPath("images/rgba_8.png").wstring());
  ASSERT_TRUE(lastFrame);
  EXPECT_TRUE(SameImage(*lastFrame, CaptureClient(*Image)));
}

TEST_F(AnimatedImage, EndsOnTheLastPictureAskedFor) {
  TluImage* const other = AddImage(100);
  // The change made during the transition wins over the one that started it: blue, not green.
  Midway([&] { Image->SetImageIndex(2); });
  Image->SetImageIndex(1);
  EXPECT_EQ(ColorOf(*Image), Blue);

  // The same must hold for a picture that is assigned directly and not chosen by index.
  Midway([&] { Image->GetPicture().Assign(*Pictures->FindPicture(0)); });
  Image->SetImageIndex(1);
  EXPECT_EQ(ColorOf(*Image), Red);

  // Both images use the same animation object, and neither may lose its change to the other.
  Midway([&] { other->SetImageIndex(1); });
  Image->SetImageIndex(2);
  EXPECT_EQ(ColorOf(*Image), Blue);
  EXPECT_EQ(ColorOf(*other), Green);
}

TEST_F(AnimatedImage, LeavesNothingStaleWhateverHappensMidway) {
  // The animation is freed in the last action, as the earlier ones still need it to get midway at
  // all.
  const std::function<void()> actions[] = {
      [&] { Image->SetStretch(true); },  [&] { Image->SetWidth(30); },
      [&] { Image->SetLeft(50); },       [&] { Image->SetImageIndex(9); },
      [&] { Image->SetVisible(false); }, [&] { Image->Free(); },
      [&] { Animation->Free(); }};
  for (const auto& action : actions) {
    Midway(action);
    Image->SetImageIndex(1);
    ExpectFreshScreen();
    if (Image) Image->Free();
    Image = AddImage(10);
  }
}

#if LUMORA_EDITION_12
TEST_F(AnimatedImage, DrawsFromACollectionAtAScaledSize) {
  const auto collection = CreateOwned<TImageCollection>();
  for (int i = 0; i < 3; ++i) collection->Add(L"Color", *Pictures->FindPicture(i)->GetGraphic());
  Image->SetImageCollection(collection.Get());
  Image->SetImageCollectionWidth(32);
  ExpectRedFadingToBlue();
  // With just a width set, the picture fills the whole control. Once the height is 32 too, it is
  // drawn at that size, and 32 * 1.5 = 48 at 144 DPI.
  EXPECT_EQ(CaptureClient(*Image).Count(Blue), 60 * 60);
  Image->SetImageCollectionHeight(32);
  Image->ScaleForPPI(144);
  EXPECT_EQ(CaptureClient(*Image).Count(Blue), 48 * 48);
  Image->SetImageIndex(3);
  EXPECT_EQ(Image->GetImageIndex(), -1);
  ExpectFreshScreen();
}
#endif

}  // namespace
}  // namespace lumora::test
