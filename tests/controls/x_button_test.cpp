/*
 * Checks which picture a button shows in each mouse state, how it fades between them, and how
 * pictures decide its size. The fixture gives the button a red normal picture before showing the
 * form, and tests add hot or pressed ones as they need them. Most tests then move the mouse and
 * look at the pixel in the middle of the picture.
 */
#include "controls/lu_controls/x_button.h"

#include "host/graphics/png_image.h"
#include "tests/controls/button_fixture.h"

namespace lumora::test {
namespace {

void Paint(TPicture& picture, TColor color, TSize size = {40, 20}) {
  TBitmap bitmap(size.Width, size.Height);
  Fill(bitmap.GetCanvas(), {0, 0, size.Width, size.Height}, color);
  picture.Assign(bitmap);
}

/// A PNG that fades in from left to right.
void PaintSoftly(TPicture& picture, TColor color) {
  Paint(picture, color);
  TPngImage png;
  png.Assign(picture.GetBitmap());
  png.CreateAlpha();
  for (int y = 0; y < png.GetHeight(); ++y) {
    // Alpha rises by 6 a column, up to 234 in the last of 40. A picture wider than 43 columns
    // would overflow the byte.
    for (int x = 0; x < png.GetWidth(); ++x) png.EditAlphaScanline(y)[x] = x * 6;
  }
  picture.Assign(png);
}

class XButton : public TButtonFixture<TluXButton> {
 protected:
  XButton() {
    Paint(Button->GetImageNormal(), clRed);
    ShowForm();
  }

  // A 40 x 20 picture has its corner at (40, 20), so (60, 30) is its centre.
  TColor Shown() { return static_cast<TColor>(Look().GetPixel(60, 30)); }
};

TEST_F(XButton, ShowsThePictureOfItsStateOrTheNextThatItHas) {
  Button->SetAnimation(Animation);
  MoveIn();
  EXPECT_EQ(Shown(), clRed);
  Paint(Button->GetImageHot(), clLime, {50, 30});
  MouseDown();
  EXPECT_EQ(Look().Count(clLime), 50 * 30);
  // The larger hot picture is not centred anew but starts at the normal picture's corner, so
  // column 39 stays free of it.
  EXPECT_EQ(Look().GetPixel(40, 20), COLORREF{clLime}) << "The normal picture's corner";
  EXPECT_NE(Look().GetPixel(39, 20), COLORREF{clLime});
  Paint(Button->GetImagePressed(), clBlue);
  // Leaving with the button still held shows the normal picture, and coming back shows the pressed
  // one.
  MoveOut();
  EXPECT_EQ(Shown(), clRed);
  MoveIn();
  EXPECT_EQ(Shown(), clBlue);
  MouseUp();
  EXPECT_EQ(Shown(), clLime);
}

TEST_F(XButton, FadesFromTheOldPictureToTheNew) {
  Paint(Button->GetImageHot(), clBlue);
  Button->SetAnimation(Animation);
  Midway([this] {
    const COLORREF color = CaptureClient(*Button).GetPixel(60, 30);
    EXPECT_GT(GetRValue(color), GetBValue(color));
    EXPECT_GT(GetBValue(color), 0);
  });
  MoveIn();
  EXPECT_EQ(Shown(), clBlue);
}

TEST_F(XButton, FramesShowWhatPaintShowsOverAPictureAndASibling) {
  auto* const below = Add<TluXButton>(Place.Moved({-15, -5}));
  PaintSoftly(below->GetImageNormal(), clGreen);
  Button->BringToFront();
  Button->SetAnimation(Animation);
  PaintSoftly(Button->GetImageNormal(), clNavy);
  // Painting without a buffer gives the reference that buffered paints and animation frames must
  // match.
  Button->SetDoubleBuffered(false);
  Button->Invalidate();
  const TScreenshot painted = Look();
  Button->SetDoubleBuffered(true);
  for (const bool transparent : {false, true}) {
    Button->SetTransparent(transparent);
    Button->Repaint();
    EXPECT_TRUE(SameImage(Look(), painted));
    Midway([&] { EXPECT_TRUE(SameImage(CaptureClient(*Button), painted)); });
    // There is no hot picture, so the fade runs between equal pictures and each frame must equal
    // the reference. The first pass enters and the second leaves, so both start a transition.
    Button->Perform(transparent ? CM_MOUSELEAVE : CM_MOUSEENTER);
    WaitForTransitions();
  }
}

TEST_F(XButton, TransparentLeavesOutABitmapsBackground) {
  Fill(Button->GetImageNormal().GetBitmap().GetCanvas(), {5, 5, 15, 15}, clBlue);
  Button->SetTransparent(true);
  EXPECT_EQ(Look().Count(clRed), 0);
  // The square from 5 to 15 covers 10 x 10 pixels, and the red around it counts as background.
  EXPECT_EQ(Look().Count(clBlue), 100);
}

TEST_F(XButton, IsNeitherHotNorPressedAfterBeingDisabledUnderTheMouse) {
  Paint(Button->GetImageHot(), clLime);
  Paint(Button->GetImagePressed(), clBlue);
  MoveIn();
  MouseDown();
  Button->SetEnabled(false);
  // The release and the move out happen while the button is disabled, so it must not wait for them
  // to drop its hot and pressed states.
  MouseUp();
  MoveOut();
  Button->SetEnabled(true);
  EXPECT_EQ(Shown(), clRed);
  MoveIn();
  EXPECT_EQ(Shown(), clLime);
  EXPECT_THAT(Log, testing::ElementsAre("enter", "enter"));
}

TEST_F(XButton, ClicksWithAnyButtonButNotInADesigner) {
  Click(CenterOf(*Button), TInputButton::Right);
  Button->SetDesigning(true);
  Click(CenterOf(*Button));
  EXPECT_THAT(Log, testing::ElementsAre("enter", "click"));
}

TEST_F(XButton, IsSizedByItsSettersAndKeepsItsScaledBounds) {
  TPicture picture;
  Paint(picture, clRed, {48, 32});
  Button->SetImageNormal(picture);
  EXPECT_EQ(Button->GetBoundsRect(), Bounds(40, 40, 48, 32));
  Form->ScaleForPPI(144);
  // Loading must not fit the button to its picture again: at 144 the bounds are 1.5 times 48 x 32,
  // while the picture is still drawn unscaled. Setting AutoSize afterwards does fit it.
  Button->BeginLoading();
  Button->EndLoading(true);
  EXPECT_EQ(Button->GetBoundsRect(), Bounds(60, 60, 72, 48));
  EXPECT_TRUE(Button->GetAutoSize());
  EXPECT_EQ(Look().Count(clRed), 48 * 32);
  Button->SetAutoSize(true);
  EXPECT_EQ(Button->GetBoundsRect(), Bounds(60, 60, 48, 32));
}

}  // namespace
}  // namespace lumora::test
