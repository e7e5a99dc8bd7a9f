/*
 * Checks a PNG image panel by counting pixels of pure colours and by reading the log of its enter
 * and leave events. The fixture shows the panel over a black form, so uncovered pixels tell what
 * lies behind it. Tests change the image source or index, move the mouse, and send the timer
 * message by which the panel notices that the pointer has gone. Image changes with an animation
 * return when the transition is over, so mixed colours are checked in a callback handed to Midway
 * beforehand.
 */
#include "controls/lu_controls/png_image_panel.h"

#include "engine/lu_utils.h"
#include "host/graphics/image_collection.h"
#include "host/ui/standard/edit.h"
#include "host/ui/standard/image.h"
#include "tests/engine/transition_fixture.h"

namespace lumora::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A black form with a panel of 150 x 100, whose list has a red and a blue image of 48 x 48.
class PngImagePanel : public TTransitionFixture {
 protected:
  static constexpr int ImageArea = 48 * 48;

  PngImagePanel() {
    Form->SetColor(clBlack);
    Pngs->SetPngWidth(48);
    Pngs->SetPngHeight(48);
    // One bitmap is refilled for both images and stays blue after the loop, which the collection
    // test relies on.
    for (const TColor color : {clRed, clBlue}) {
      FillRect(Picture.GetCanvas(), {0, 0, 48, 48}, color);
      Pngs->GetPngImages().Add()->GetPngImage().Assign(Picture);
    }
    Subject->SetPngImageList(Pngs);
    Subject->OnMouseEnter = Logs("enter");
    Subject->OnMouseLeave = Logs("leave");
    ShowForm();
  }

  int Count(TColor color) { return CaptureClient(*Subject).Count(static_cast<COLORREF>(color)); }
  // The point 5, 5 is on the panel itself, clear of the children that a test adds further right.
  void MoveIn() { MoveMouse(Subject->ClientToScreen({5, 5})); }
  void MoveOut() { MoveMouse(Form->ClientToScreen({300, 200})); }
  // Sends the timer message at once, so that the check for leaving runs without waiting for the
  // timer.
  void TickLeaveTimer() { SendMessageW(Subject->GetHandle(), WM_TIMER, 1, 0); }

  TBitmap Picture{48, 48};
  TluPngImageList* Pngs = Create<TluPngImageList>(Form.Get());
  // A weak reference, so that a test that frees the panel can see that it is gone.
  TWeak<TluPngImagePanel> Subject = Add<TluPngImagePanel>({10, 10, 160, 110});
};

TEST_F(PngImagePanel, ShowsItsImageOverWhatLiesBehindItsPresentPlace) {
  FillRect(Add<TImage>({200, 0, 400, 300})->GetCanvas(), {0, 0, 200, 300}, clLime);
  Subject->SetImageIndex(0);
  EXPECT_EQ(Count(clRed), ImageArea);
  EXPECT_EQ(Count(clBlack), 150 * 100 - ImageArea);
  // From 220 to 370 the panel lies wholly over the lime picture, so a background kept from the old
  // place would show as black.
  Subject->SetLeft(220);
  EXPECT_EQ(Count(clLime), 150 * 100 - ImageArea);
#if LUMORA_EDITION_12
  auto* const collection = Create<TImageCollection>(Form.Get());
  collection->Add(L"Blue", Picture);
  Subject->SetImageCollection(collection);
  // The collection goes before the list and fills the 150 x 100 panel; in proportion, the square
  // image is limited by the height to 100 x 100.
  EXPECT_EQ(Count(clBlue), 150 * 100);
  Subject->SetImageCollectionProportional(true);
  EXPECT_EQ(Count(clBlue), 100 * 100);
  collection->Free();
#endif
  Pngs->Free();
  Subject->Repaint();
  EXPECT_EQ(Count(clLime), 150 * 100);
}

TEST_F(PngImagePanel, IsSizedWhenAutoSizeIsSetButNotByItsIndex) {
  Subject->SetAutoSize(true);
  // No index is set yet, so this size is that of the list.
  EXPECT_EQ(Subject->GetClientRect().Size(), (TSize{48, 48}));
  Subject->SetPngImageStorage(Create<TluPngImageStorage>(Form.Get()));
  Subject->GetPngImageStorage()->GetPngImages().Add()->GetPngImage().Assign(TBitmap(20, 10));
  Subject->SetImageIndex(0);
  EXPECT_EQ(Subject->GetClientRect().Size(), (TSize{48, 48}));
  // The property is already True, yet setting it again fits the panel, now to the storage's image.
  Subject->SetAutoSize(true);
  EXPECT_EQ(Subject->GetClientRect().Size(), (TSize{20, 10}));
}

TEST_F(PngImagePanel, ChildrenCountAsPartOfItForEnterAndLeave) {
  // One child has a window and the other has none, as the mouse reaches the two in different ways.
  const TControl* const children[] = {Add<TEdit>({60, 10, 140, 35}, Subject),
                                      Add<TImage>({60, 50, 140, 90}, Subject)};
  for (const TControl* const child : children) {
    MoveMouse(CenterOf(*child));
    EXPECT_THAT(TakeLog(), ElementsAre("enter"));
    MoveIn();
    MoveMouse(CenterOf(*child));
    TickLeaveTimer();
    EXPECT_THAT(TakeLog(), IsEmpty());
    MoveOut();
    TickLeaveTimer();
    EXPECT_THAT(TakeLog(), ElementsAre("leave"));
  }
  Subject->SetEnabled(false);
  MoveIn();
  Subject->Perform(CM_MOUSEENTER);
  MoveOut();
  TickLeaveTimer();
  EXPECT_THAT(Log, IsEmpty());
}

TEST_F(PngImagePanel, FollowsThePointerWhileAButtonIsHeld) {
  MoveIn();
  MouseDown();
  // No timer tick is sent in this test: with the button held, the mouse moves alone must bring the
  // leave and the enter.
  MoveOut();
  MoveIn();
  MouseUp();
  EXPECT_THAT(Log, ElementsAre("enter", "leave", "enter"));
}

TEST_F(PngImagePanel, AnImageChangeIsPlayedAndItsCoverDoesNotCountAsLeaving) {
  Subject->SetImageIndex(0);
  Subject->SetChangeImageAnimation(Animation);
  MoveIn();
  Midway([&] {
    const COLORREF mixed = CaptureClient(*Subject).GetPixel(20, 20);
    EXPECT_TRUE(GetRValue(mixed) > 0 && GetBValue(mixed) > 0) << mixed;
    // The pointer is over whatever covers the panel during the transition, and this tick must not
    // log a leave.
    TickLeaveTimer();
  });
  Subject->SetImageIndex(1);
  EXPECT_EQ(Count(clBlue), ImageArea);
  EXPECT_THAT(Log, ElementsAre("enter"));

  // Frees the panel while its own SetImageIndex is still running; the call has to return without
  // using it.
  Midway([&] { Subject->Free(); });
  Subject->SetImageIndex(7);
  EXPECT_FALSE(Subject);
}

TEST_F(PngImagePanel, ExecuteAnimationPreparesUnderACoverThatAnExceptionRemoves) {
  Subject->OnPrepareAnimation = [&](TObject*) {
    Subject->SetImageIndex(0);
    // The new image is already set but hidden by the cover, so no pure red may show.
    EXPECT_EQ(Count(clRed), 0);
    throw EInvalidOperation(L"Refused");
  };
  // There is no animation yet, so the throwing handler must not be heard of here.
  EXPECT_NO_THROW(Subject->ExecuteAnimation());
  Subject->SetAnimation(Animation);
  EXPECT_THROW(Subject->ExecuteAnimation(), EInvalidOperation);
  // The exception has reached the caller and the cover is gone, but the index set before it stays.
  EXPECT_EQ(Count(clRed), ImageArea);

  Subject->OnPrepareAnimation = [&](TObject*) { Subject->SetImageIndex(1); };
  Midway([&] { EXPECT_EQ(Count(clRed) + Count(clBlue), 0); });
  Subject->ExecuteAnimation();
  EXPECT_EQ(Count(clBlue), ImageArea);
}

}  // namespace
}  // namespace lumora::test
