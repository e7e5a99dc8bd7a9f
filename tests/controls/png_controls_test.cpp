/*
 * Checks a PNG image view and a PNG button by pixels, sizes and logged events. The fixture owns an
 * image list and an image storage in different colours, so one captured pixel tells which source
 * was drawn. A test adds a control, sets its sources and indexes, shows the form, then changes
 * properties or moves the simulated mouse. Where a control has an animation, the final colour is
 * read after WaitForTransitions, and mixed colours are read in a callback given to Midway before
 * the change that starts the transition.
 */
#include "controls/lu_controls/png_image_view.h"
#include "controls/lu_controls/png_x_button.h"
#include "host/core/class_info.h"
#include "host/core/form_reader.h"
#include "tests/engine/transition_fixture.h"
#include "tests/support/colors.h"

namespace lumora::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

void FillPng(TPngImage& png, TSize size, COLORREF color) {
  TBitmap bitmap;
  bitmap.SetSize(size.Width, size.Height);
  Fill(bitmap.GetCanvas(), {0, 0, size.Width, size.Height}, static_cast<TColor>(color));
  png.Assign(bitmap);
}

/// A black form with a list of a red, a green and a blue image of 32 x 32, and a storage of one
/// yellow image of 20 x 10.
class PngControls : public TTransitionFixture {
 protected:
  PngControls() {
    Form->SetColor(clBlack);
    Pngs->SetPngWidth(32);
    Pngs->SetPngHeight(32);
    for (const COLORREF color : {Red, Green, Blue}) {
      FillPng(Pngs->GetPngImages().Add()->GetPngImage(), {32, 32}, color);
    }
    FillPng(Storage->GetPngImages().Add()->GetPngImage(), {20, 10}, Yellow);
  }

  TluPngImageView* AddView() {
    auto* const view = Add<TluPngImageView>({20, 20, 70, 70});
    view->SetPngImageList(Pngs);
    view->SetImageIndex(0);
    return view;
  }

  TluPngXButton* AddButton() {
    auto* const button = Add<TluPngXButton>({100, 20, 150, 70});
    button->SetPngImageList(Pngs);
    button->SetImageNormalIndex(0);
    // The button is added at 50 x 50 and is fitted to its 32 x 32 image here; AddView needs no
    // such call, as the view follows its source.
    button->AdjustBounds();
    button->OnMouseEnter = Logs("enter");
    button->OnMouseLeave = Logs("leave");
    button->OnClick = Logs("click");
    return button;
  }

  static TSize SizeOf(const TControl* control) { return control->GetClientRect().Size(); }
  // The default pixel 1, 1 lies inside the image but near its corner, clear of a centred caption.
  static COLORREF ColorAt(const TControl* control, int x = 1, int y = 1) {
    return CaptureClient(*control).GetPixel(x, y);
  }

  TluPngImageList* Pngs = Create<TluPngImageList>(Form.Get());
  TluPngImageStorage* Storage = Create<TluPngImageStorage>(Form.Get());
};

TEST_F(PngControls, ViewTakesImageSizeAndReflectionFromTheFirstSourceThatServes) {
  auto* const view = AddView();
  // The storage is asked before the list. It has one image, so index 1 falls through to the green
  // image of the list, while index 0 will give the yellow one.
  view->SetPngImageStorage(Storage);
  view->SetReflectionEffect(true);
  ShowForm();
  view->SetImageIndex(1);
  // A reflection adds half the image height plus 5 in these cases: 32 + 16 + 5 = 53 here, and 10 +
  // 5 + 5 = 20 for the yellow image.
  EXPECT_EQ(SizeOf(view), (TSize{32, 53}));
  EXPECT_EQ(ColorAt(view), Green);
  // An index below the valid range is ignored and the former one stays.
  view->SetImageIndex(-5);
  EXPECT_EQ(view->GetImageIndex(), 1);
  // Neither source has an image 3. The index is taken all the same; the view keeps its size and
  // shows just the black form.
  view->SetImageIndex(3);
  EXPECT_EQ(CaptureClient(*view).Count(Black), 32 * 53);
  view->SetImageIndex(0);
  EXPECT_EQ(SizeOf(view), (TSize{20, 20}));
  // Pure yellow is counted in the image alone, because the reflection is blended with black.
  EXPECT_EQ(CaptureClient(*view).Count(Yellow), 20 * 10);
  EXPECT_GT(GetGValue(ColorAt(view, 1, 10)), 0);

  Storage->Free();
  // The view still has the size of the yellow image, so it must be fitted again now that the list
  // serves index 0.
  view->AdjustBounds();
  EXPECT_EQ(ColorAt(view), Red);
  EXPECT_GT(GetRValue(ColorAt(view, 1, 32)), 0);
  // Yellow has a green part and red has none, so any green in row 32, the first reflected row,
  // would come from the old image.
  EXPECT_EQ(GetGValue(ColorAt(view, 1, 32)), 0) << "The storage's reflection was kept";
}

TEST_F(PngControls, ViewCentresTheImageWithItsReflectionAndFadesBothWhenDisabled) {
  auto* const view = AddView();
  view->SetReflectionEffect(true);
  view->SetCenter(true);
  // An odd width shows the rounding: (41 - 32) / 2 gives 4, so the image covers columns 4 to 35.
  view->SetWidth(41);
  ShowForm();
  const TScreenshot direct = CaptureClient(*view);
  EXPECT_EQ(direct.Count(Red), 32 * 32);
  // The image and 16 reflected rows take 48 of 53 rows, and (53 - 48) / 2 gives a top of 2. The
  // reflection then starts in row 34 and is gone by row 50.
  EXPECT_EQ(direct.GetPixel(4, 2), Red);
  EXPECT_EQ(direct.GetPixel(35, 33), Red);
  EXPECT_NEAR(GetRValue(direct.GetPixel(4, 34)), 255.0 / 3, 6);
  // The reflection fades evenly from a third to nothing over 16 rows, so eight rows down it has
  // half of a third, a sixth.
  EXPECT_NEAR(GetRValue(direct.GetPixel(4, 42)), 255.0 / 6, 6);
  EXPECT_EQ(direct.GetPixel(4, 51), Black);

  view->SetDoubleBuffered(true);
  view->Repaint();
  EXPECT_TRUE(SameImage(CaptureClient(*view), direct));

  view->SetEnabled(false);
  EXPECT_NEAR(GetRValue(ColorAt(view, 4, 2)), 128, 1);
  // Half of the faded image's 128 is expected here, not half of the 85 that this row has when
  // enabled.
  EXPECT_NEAR(GetRValue(ColorAt(view, 4, 34)), 255.0 / 4, 6);
}

TEST_F(PngControls, ViewFadesFromTheOldImageAndReflectionToTheNew) {
  auto* const view = AddView();
  view->SetReflectionEffect(true);
  view->SetAnimation(Animation);
  ShowForm();
  Midway([&] {
    // Row 1 belongs to the image and row 32 to its reflection; red and blue together show that
    // both are blended.
    for (const int y : {1, 32}) {
      EXPECT_GT(GetRValue(ColorAt(view, 1, y)), 0);
      EXPECT_GT(GetBValue(ColorAt(view, 1, y)), 0);
    }
  });
  view->SetImageIndex(2);
  WaitForTransitions();
  EXPECT_EQ(ColorAt(view), Blue);
}

TEST_F(PngControls, ButtonFollowsTheMouseAndFiresEachEventOnce) {
  auto* const button = AddButton();
  button->SetImageHotIndex(1);
  button->SetImageDonwIndex(2);
  ShowForm();
  const TPoint inside = CenterOf(*button);
  const TPoint outside = CenterOf(*Form);
  // Lets a running transition end before the colour is read, and takes the log, so that the next
  // step starts with an empty one.
  const auto expect = [&](COLORREF color, const std::vector<std::string>& events) {
    WaitForTransitions();
    EXPECT_EQ(ColorAt(button), color);
    EXPECT_EQ(TakeLog(), events);
  };
  // The same steps run without and with an animation. Each pass ends with the pointer outside and
  // no button held, as the next one expects to begin.
  for (TluAnimation* const animation : {static_cast<TluAnimation*>(nullptr), Animation.Get()}) {
    button->SetAnimation(animation);
    MoveMouse(inside);
    expect(Green, {"enter"});
    MouseDown();
    expect(Blue, {});
    MoveMouse(outside);
    // While the mouse button is held, leaving shows the normal image and coming back shows the
    // pressed one again, so the press is remembered outside.
    expect(Red, {"leave"});
    MoveMouse(inside);
    expect(Blue, {"enter"});
    MouseUp();
    expect(Green, {"click"});
    // A right click fires OnClick as well and leaves the hot image showing.
    Click(inside, TInputButton::Right);
    expect(Green, {"click"});
    MouseDown();
    MoveMouse(outside);
    MouseUp();
    // Releasing outside cancels the press: the log has the leave but no click.
    expect(Red, {"leave"});
  }

  MoveMouse(inside);
  expect(Green, {"enter"});
  button->SetEnabled(false);
  MoveMouse(outside);
  Click(inside);
  // Sent directly, so that the disabled button is tested even if no mouse message reaches it.
  button->Perform(CM_MOUSEENTER);
  EXPECT_NEAR(GetRValue(ColorAt(button)), 128, 1);
  EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(PngControls, ButtonFallsBackOnItsImagesAndColoursItsCaptionByState) {
  auto* const button = AddButton();
  button->SetCaption(L"II");
  button->GetFont().SetHeight(-28);
  button->GetFont().SetColor(clWhite);
  button->SetActiveFontColor(clYellow);
  button->SetDownFontColor(clBlack);
  ShowForm();
  EXPECT_GT(CaptureClient(*button).Count(White), 0);
  MoveMouse(CenterOf(*button));
  // Without a hot index the normal image stays, and further down, without a pressed index, the hot
  // one is used.
  EXPECT_EQ(ColorAt(button), Red);
  EXPECT_GT(CaptureClient(*button).Count(Yellow), 0);
  button->SetImageHotIndex(1);
  MouseDown();
  EXPECT_EQ(ColorAt(button), Green);
  EXPECT_GT(CaptureClient(*button).Count(Black), 0);

  // The button is destroyed inside its own handler. Nothing may touch it after that, so neither a
  // click nor a leave is logged.
  button->OnMouseUp = [button](auto&&...) { button->Free(); };
  MouseUp();
  EXPECT_THAT(TakeLog(), ElementsAre("enter"));
}

TEST_F(PngControls, ButtonKnowsTheTransparentPixelsOfItsImage) {
  auto* const button = AddButton();
  EXPECT_FALSE(button->IsTransparentPixel(31, 31));
  // Points outside the image count as transparent; 31 is the last column and row of a 32 x 32
  // image.
  EXPECT_TRUE(button->IsTransparentPixel(32, 0));
  EXPECT_TRUE(button->IsTransparentPixel(0, -1));

  TluPngImage& png = Storage->GetPngImages()[0].GetPngImage();
  png.CreateAlpha();
  png.EditAlphaScanline(2)[5] = 0;
  // An alpha of 1 is the least that counts as opaque, so the limit lies between pixels 5 and 6 of
  // row 2.
  png.EditAlphaScanline(2)[6] = 1;
  button->SetPngImageStorage(Storage);
  EXPECT_TRUE(button->IsTransparentPixel(5, 2));
  EXPECT_FALSE(button->IsTransparentPixel(6, 2));
  button->SetImageNormalIndex(-1);
  EXPECT_TRUE(button->IsTransparentPixel(6, 2));
}

TEST_F(PngControls, ScalingChangesPlacesAndGapsButNotTheImages) {
  auto* const view = AddView();
  auto* const button = AddButton();
  auto* const centred = AddButton();
  button->SetMargin(8);
  // A margin below -1 is refused, so 8 stays and scales to 12.
  button->SetMargin(-2);
  // 144 / 96 is a factor of 1.5: the left edge 100 becomes 150, while the width stays 32. A margin
  // of -1 is a mark and not a distance, so it isn't scaled.
  Form->ScaleForPPI(144);
  EXPECT_EQ(view->GetBoundsRect(), (TRect{30, 30, 62, 62}));
  EXPECT_EQ(button->GetBoundsRect(), (TRect{150, 30, 182, 62}));
  EXPECT_EQ(button->GetMargin(), 12);
  EXPECT_EQ(button->GetSpacing(), 6);
  EXPECT_EQ(centred->GetMargin(), -1);
}

#if LUMORA_EDITION_12
TEST_F(PngControls, CollectionAndVirtualListComeBeforeThePngs) {
  auto* const collection = Create<TImageCollection>(Form.Get());
  auto* const list = Create<TVirtualImageList>(Form.Get());
  list->SetImageCollection(collection);
  auto* const view = AddView();
  auto* const button = AddButton();
  ShowForm();
  view->SetVirtualImageList(list);
  button->SetImageCollection(collection);
  // The empty virtual list already sets the size, but with nothing to draw in the collection the
  // red PNG is painted.
  EXPECT_EQ(SizeOf(view), (TSize{16, 16}));
  EXPECT_EQ(ColorAt(view), Red);
  EXPECT_EQ(ColorAt(button), Red);

  TPngImage png;
  FillPng(png, {8, 4}, White);
  collection->Add(L"Wide", png);
  // The 8 x 4 image keeps its proportions: 16 x 8 within 16 x 16, and later 32 x 16 within the
  // button's 32 x 32.
  EXPECT_EQ(CaptureClient(*view).Count(White), 16 * 8);
  list->SetSize({24, 12});
  view->SetReflectionEffect(true);
  EXPECT_EQ(SizeOf(view), (TSize{24, 23}));
  EXPECT_NEAR(GetBValue(ColorAt(view, 1, 12)), 255.0 / 3, 15);
  button->Repaint();
  EXPECT_EQ(CaptureClient(*button).Count(White), 32 * 16);

  view->SetVirtualImageList(nullptr);
  EXPECT_EQ(SizeOf(view), (TSize{32, 53}));
}

TEST_F(PngControls, ViewFitsAVirtualListThatIsLoadedAfterIt) {
  const auto classes = {&TluPngImageView::Class(), &TVirtualImageList::Class()};
  // Asked before registering, so that the test doesn't remove a class that was registered before
  // it.
  const bool listWasKnown = FindClass(L"TVirtualImageList") != nullptr;
  for (const TClassInfo* type : classes) RegisterClass(*type);
  Renew();
  // View names Icons before Icons exists, so the size can be right only if the view is fitted once
  // the reference is resolved. The unset height stays at 16.
  EXPECT_NO_THROW(ReadComponent(*Form, R"(object Form: TForm
    object View: TluPngImageView
      VirtualImageList = Icons
    end
    object Icons: TVirtualImageList
      Width = 40
    end
  end)"));
  UnregisterClass(TluPngImageView::Class());
  if (!listWasKnown) UnregisterClass(TVirtualImageList::Class());
  EXPECT_EQ(SizeOf(dynamic_cast<TControl*>(Form->FindComponent(L"View"))), (TSize{40, 16}));
}
#endif

}  // namespace
}  // namespace lumora::test
