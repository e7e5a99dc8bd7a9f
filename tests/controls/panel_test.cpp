/*
 * Tests TluPanel on the screen: how its background picture is laid out, how transitions reveal its
 * changes, and how it drags its form. The fixture's picture is one quarter blue and the rest red,
 * so counting colours tells which part of it lies where. The constructor shows the form, so a test
 * can capture the panel at once.
 */
#include "controls/lu_controls.h"
#include "engine/lu_utils.h"
#include "tests/engine/transition_fixture.h"

namespace lumora::test {
namespace {

class Panel : public TTransitionFixture {
 protected:
  Panel() {
    // Red, with a blue top-left quarter.
    FillRect(Picture.GetCanvas(), {0, 0, 40, 20}, clRed);
    FillRect(Picture.GetCanvas(), {0, 0, 20, 10}, clBlue);
    Subject->SetBGImageList(Create<TluImageList>(Form.Get()));
    Subject->GetBGImageList()->GetImages().Add()->GetPicture().Assign(Picture);
    Subject->SetColor(clLime);
    ShowForm();
  }

  TBitmap Picture{40, 20};
  TWeak<TluPanel> Subject = Add<TluPanel>({10, 10, 110, 60});
};

TEST_F(Panel, EachModeLaysThePictureOutInItsOwnWay) {
  // The panel is 100 x 50 and the picture 40 x 20, with 20 x 10 of blue. Tiled, 100 holds two
  // pictures and the blue half of a third, 3 * 20 = 60 columns, and 50 likewise gives 3 * 10 = 30
  // rows. A stretched direction is half blue: 50 columns or 25 rows.
  const struct {
    TluBGDrawType Type;
    TPoint LastBlue;
    int Blue;
  } cases[] = {
      {luBGTile, {99, 49}, 60 * 30},
      {luBGStretch, {49, 24}, 50 * 25},
      {luBGVertStretch, {49, 49}, 50 * 30},
      {luBGHorzStretch, {99, 24}, 60 * 25},
  };
  Subject->SetBGImageIndex(0);
  for (const auto& [type, lastBlue, blue] : cases) {
    Subject->SetBGDrawType(type);
    const TScreenshot look = CaptureClient(*Subject);
    EXPECT_EQ(look.Count(clBlue), blue) << int{type};
    EXPECT_EQ(look.Count(clRed), 100 * 50 - blue);
    EXPECT_EQ(look.GetPixel(lastBlue.X, lastBlue.Y), COLORREF{clBlue});
  }
  Subject->SetBGImageIndex(1);
  EXPECT_EQ(CaptureClient(*Subject).Count(clLime), 100 * 50);
}

#if LUMORA_EDITION_12
TEST_F(Panel, ACollectionGoesFirstAndIsTiledInCellsThatScale) {
  auto* const collection = Create<TImageCollection>(Form.Get());
  FillRect(Picture.GetCanvas(), {0, 0, 40, 20}, clYellow);
  collection->Add(L"Yellow", Picture);
  Subject->SetBGImageIndex(0);
  Subject->SetBGImageCollection(collection);
  Subject->SetWidth(200);
  // The picture grows by 50 / 20 = 2.5 to the panel's height, which makes it 40 * 2.5 = 100 wide.
  EXPECT_EQ(CaptureClient(*Subject).Count(clYellow), 100 * 50) << "Once, in proportion";

  Subject->SetBGImageCollectionWidth(20);
  Subject->SetBGImageCollectionHeight(50);
  Subject->SetBGImageCollectionProportional(true);
  // The width holds 200 / 20 = 10 cells, in each of which the picture keeps its proportions and so
  // measures 20 x 10.
  EXPECT_EQ(CaptureClient(*Subject).Count(clYellow), 10 * 20 * 10);
  Form->ScaleForPPI(144);
  EXPECT_EQ(Subject->GetBGImageCollectionWidth(), 30);

  collection->Free();
  Subject->Repaint();
  EXPECT_GT(CaptureClient(*Subject).Count(clRed), 0);
}
#endif

TEST_F(Panel, ItsChangesAreRevealedByTransitions) {
  Subject->OnPrepareAnimation = [&](TObject*) { Subject->SetColor(clWhite); };
  Subject->ExecuteAnimation();
  EXPECT_EQ(Subject->GetColor(), clLime) << "There is no animation yet";

  Subject->SetAnimation(Animation);
  Subject->SetBGChangeAnimation(Animation);
  const std::pair<std::function<void()>, TColor> changes[] = {
      {[&] { Subject->ExecuteAnimation(); }, clWhite},
      {[&] { Subject->ColorChange(clBlack); }, clBlack},
      {[&] { Subject->SetBGImageIndex(0); }, clBlue},
  };
  for (const auto& [change, color] : changes) {
    const COLORREF before = CaptureClient(*Subject).GetPixel(0, 0);
    // Starts out equal to before, so the check below also fails when the transition never plays.
    COLORREF midway = before;
    Animation->SetForceControlUpdate(true);
    Midway([&] {
      midway = CaptureClient(*Subject).GetPixel(0, 0);
      EXPECT_TRUE(Animation->GetForceControlUpdate());
    });
    change();
    EXPECT_THAT(midway, testing::Not(testing::AnyOf(before, color)));
    EXPECT_EQ(CaptureClient(*Subject).GetPixel(0, 0), COLORREF(color));
  }

  Subject->OnPrepareAnimation = [](TObject*) { throw Exception(L"raised"); };
  EXPECT_THROW(Subject->ExecuteAnimation(), Exception);
  ExpectNothingLeft();
  // The panel is freed within its own ColorChange, which still has to return.
  Midway([&] { Subject->Free(); });
  Subject->ColorChange(clRed);
}

TEST_F(Panel, DragsItsFormUntilReleasedOrSwitchedOff) {
  Subject->SetFormDrag(true);
  const TPoint start = CenterOf(*Subject);
  MoveMouse(start);
  MouseDown();
  MoveMouse(start + TPoint{200, 30});
  MouseUp();
  MoveMouse(start + TPoint{205, 35});
  // The form went from (100, 100) by (200, 30); the further move after the release must not count.
  EXPECT_EQ(Form->GetBoundsRect().TopLeft(), (TPoint{300, 130}));

  // The panel moved along with the form, so the pointer is only (5, 5) from its centre and this
  // press still hits it.
  MouseDown();
  Subject->SetFormDrag(false);
  MoveMouse(start);
  MouseUp();
  EXPECT_EQ(Form->GetLeft(), 300);

  // Switching the drag on in the handler has to work for the very press that raised the event.
  Subject->OnMouseDown = [&](auto&&...) { Subject->SetFormDrag(true); };
  MoveMouse(CenterOf(*Subject));
  MouseDown();
  MoveMouse(CenterOf(*Subject) + TPoint{10, 0});
  MouseUp();
  EXPECT_EQ(Form->GetLeft(), 310);
}

}  // namespace
}  // namespace lumora::test
