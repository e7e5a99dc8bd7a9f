/*
 * Checks the layout, input and painting of controls by looking at their bounds, the log of events
 * and captured pixels. AreaOf and InkRight turn a screenshot into a rectangle or a column that can
 * be compared with exact numbers. Most expected values follow from the sizes given in the same
 * test, so changing a size means working them out again.
 */
#include "host/core/class_info.h"
#include "host/graphics/bitmap.h"
#include "host/ui/standard/group_box.h"
#include "host/ui/standard/image.h"
#include "host/ui/standard/label.h"
#include "host/ui/standard/paint_box.h"
#include "host/ui/standard/panel.h"
#include "host/ui/standard/scroll_box.h"
#include "host/ui/standard/shape.h"
#include "host/ui/standard/speed_button.h"
#include "tests/support/form_fixture.h"

namespace lumora::test {
namespace {

using namespace host;
using testing::ElementsAre;

/// The smallest rectangle that holds all pixels of a colour.
TRect AreaOf(const TScreenshot& image, TColor color) {
  // Starts inside out, so the first match sets all four edges; without a match this impossible
  // rectangle is returned and equals no real area.
  TRect area{image.GetWidth(), image.GetHeight(), 0, 0};
  for (int y = 0; y < image.GetHeight(); ++y) {
    for (int x = 0; x < image.GetWidth(); ++x) {
      if (image.GetPixel(x, y) != ColorToRGB(color)) continue;
      // Right and bottom are exclusive: a single pixel at (5, 3) gives {5, 3, 6, 4}. The rows are
      // visited downwards, so the bottom needs no maximum.
      area = {std::min(area.Left, x), std::min(area.Top, y), std::max(area.Right, x + 1), y + 1};
    }
  }
  return area;
}

/// The column just right of the last pixel that is not white; 0 for none.
int InkRight(const TScreenshot& image) {
  int right = 0;
  for (int y = 0; y < image.GetHeight(); ++y) {
    // Columns left of the result so far cannot raise it, so each row starts there. Ink last seen
    // in column 7 gives 8.
    for (int x = right; x < image.GetWidth(); ++x) {
      if (image.GetPixel(x, y) != ColorToRGB(clWhite)) right = x + 1;
    }
  }
  return right;
}

using DrawnControls = TFormFixture;

TEST_F(DrawnControls, ANewControlHasTheDefaultsThatItsClassPublishes) {
  for (const auto type :
       {&TGroupBox::Class, &TImage::Class, &TLabel::Class, &TPaintBox::Class, &TPanel::Class,
        &TScrollBox::Class, &TShape::Class, &TSpeedButton::Class}) {
    TComponent& control = *CreateComponent(type(), Form.Get());
    for (const TProperty& property : type().GetProperties()) {
      // Properties without a published default have nothing to compare. Those with one must hold
      // an integer, or std::get throws and the test fails.
      if (!property.DefaultValue) continue;
      EXPECT_EQ(std::get<std::int64_t>(property.Get(control)), *property.DefaultValue)
          << std::wstring(type().GetName()) << '.' << std::wstring(property.Name);
    }
  }
}

TEST_F(DrawnControls, APanelsSpaceBevelTakesTheRoomOfABevelAndShowsNone) {
  auto* const panel = Add<TPanel>(Bounds(10, 10, 100, 60));
  panel->SetColor(clYellow);
  auto* const inside = Add<TPanel>({}, panel);
  inside->SetAlign(alClient);
  inside->SetBevelOuter(bvNone);
  inside->SetColor(clBlue);
  ShowForm();
  for (const TPanelBevel bevel : {bvRaised, bvSpace}) {
    panel->SetBevelOuter(bevel);
    // The bevel takes one pixel on each side, which leaves 98 x 58 of the 100 x 60 for the inner
    // panel.
    EXPECT_EQ(inside->GetBoundsRect(), (TRect{1, 1, 99, 59})) << bevel;
    const TScreenshot image = CaptureClient(*panel);
    EXPECT_EQ(image.Count(ColorToRGB(clBlue)), 98 * 58) << bevel;
    // The frame is 6000 - 5684 = 316 pixels. With bvSpace it keeps the panel's yellow; with
    // bvRaised the edges are drawn over all of it.
    EXPECT_EQ(image.Count(ColorToRGB(clYellow)), bevel == bvSpace ? 100 * 60 - 98 * 58 : 0)
        << bevel;
  }
}

TEST_F(DrawnControls, ALabelFitsItsTextFromTheEdgeThatItIsJustifiedTo) {
  TLabel* const label = Add<TLabel>({100, 10, 200, 20});
  label->SetAlignment(taRightJustify);
  label->SetCaption(L"one");
  const TRect one = label->GetBoundsRect();
  label->SetCaption(L"one two three");
  // The text is longer, but the right edge stays at 200 and the label grows to the left.
  EXPECT_EQ(label->GetBoundsRect().Right, 200);
  EXPECT_LT(label->GetLeft(), one.Left);

  // Reading from right to left mirrors the alignment, so from here on it is the left edge that
  // stays in place.
  label->SetBiDiMode(bdRightToLeft);
  const int left = label->GetLeft();
  label->SetCaption(L"one one one");
  EXPECT_EQ(label->GetLeft(), left);

  label->SetWordWrap(true);
  // Wide enough for one word but not for two, so the three words take three lines, and the height
  // becomes three times that of one.
  label->SetWidth(one.Width() + 5);
  EXPECT_EQ(label->GetBoundsRect().Size(), (TSize{one.Width() + 5, 3 * one.Height()}));
}

// Glyphs such as a last "t" draw past the width that DrawText measures.
TEST_F(DrawnControls, AnAutoSizedLabelShowsAllOfItsText) {
  Form->SetColor(clWhite);
  Form->GetFont().SetName(L"Arial");
  Form->GetFont().SetHeight(-12);
  Form->GetFont().SetColor(clBlack);
  TLabel* const label = Add<TLabel>({10, 10, 20, 20});
  ShowForm();
  for (const std::wstring_view text : {L"TluImageList", L"TluAnimationList"}) {
    label->SetCaption(text);
    Form->Update();
    // Draws the same text in the same font on a surface with room to spare, to learn how far its
    // ink really reaches. The label must be at least that wide, and its own ink must end in the
    // same column, or the last glyph was clipped.
    TBitmap unclipped(200, 30);
    unclipped.GetCanvas().GetFont().Assign(label->GetFont());
    TRect area{0, 0, 200, 30};
    unclipped.GetCanvas().DrawText(text, area, 0);
    const int drawn = InkRight(TScreenshot(unclipped.GetCanvas().GetHandle(), area));
    EXPECT_GE(label->GetWidth(), drawn);
    EXPECT_EQ(InkRight(CaptureClient(*label)), drawn) << label->GetWidth();
  }
}

TEST_F(DrawnControls, AcceleratorsFocusAndClickUnlessDisabled) {
  TPanel* const target = Add<TPanel>({0, 0, 50, 50});
  TLabel* const label = Add<TLabel>({60, 0, 100, 20});
  label->SetCaption(L"&Name");
  label->SetFocusControl(target);
  TGroupBox* const group = Add<TGroupBox>({0, 60, 200, 160});
  group->SetCaption(L"&Group");
  TPanel* const inside = Add<TPanel>({10, 20, 50, 50}, group);
  // The group's accelerator passes the focus on to a control inside it, which must be a tab stop
  // to be chosen.
  inside->SetTabStop(true);
  TSpeedButton* const button = Add<TSpeedButton>({60, 20, 120, 50}, group);
  button->SetCaption(L"&Run");
  button->OnClick = Logs("run");
  ShowForm();

  PressKey('N', {VK_MENU});
  EXPECT_TRUE(target->Focused());
  PressKey('G', {VK_MENU});
  EXPECT_TRUE(inside->Focused());
  PressKey('R', {VK_MENU});
  EXPECT_THAT(TakeLog(), ElementsAre("run"));
  group->SetEnabled(false);
  // Sent to the form directly, without the keyboard. A result of 0 means that no control took the
  // letter, since the button's parent is disabled.
  EXPECT_EQ(Form->Broadcast(CM_DIALOGCHAR, L'r', 0), 0);
}

TEST_F(DrawnControls, ASpeedButtonInAToolBarLooksPressedOnlyWhileItWouldClick) {
  TPanel* const bar = Add<TPanel>({0, 0, 200, 30});
  bar->SetBorderWidth(4);
  TSpeedButton* const button = Add<TSpeedButton>({0, 0, 60, 10}, bar);
  button->SetAlign(alLeft);
  button->OnClick = Logs("click");
  // The border of 4 and the bevel of 1 leave 5 pixels on each side. Alignment to the left keeps
  // the width of 60 and stretches the height to 30 - 2 * 5 = 20.
  EXPECT_EQ(button->GetBoundsRect(), (TRect{5, 5, 65, 25}));
  ShowForm();
  const TScreenshot resting = CaptureClient(*button);

  MoveMouse(CenterOf(*button));
  MouseDown();
  EXPECT_NE(CaptureClient(*button), resting);
  // The mouse is still down but no longer over the button, so it has to look as it does at rest.
  // Releasing it there must not click: the two entries in the log are those of the double click.
  MoveMouse(CenterOf(*Form));
  EXPECT_TRUE(SameImage(CaptureClient(*button), resting));
  MouseUp();
  DoubleClick(CenterOf(*button));
  EXPECT_THAT(Log, ElementsAre("click", "click"));
}

TEST_F(DrawnControls, AShapeFillsItsBoundsWithAnyPen) {
  TShape* const shape = Add<TShape>({0, 0, 60, 40});
  ShowForm();
  shape->GetBrush().SetColor(clRed);
  // The pen lies wholly inside the bounds, so a width of 4 leaves red in {4, 4, 56, 36}. An even
  // width cannot be centred on a pixel, unlike 1 and 5, and so tests the rounding as well.
  for (const int width : {1, 4, 5}) {
    shape->GetPen().SetWidth(width);
    EXPECT_EQ(AreaOf(CaptureClient(*shape), clRed),
              shape->GetClientRect().Inflated(-width, -width));
  }
  shape->GetPen().SetStyle(psClear);
  shape->SetShape(stSquare);
  // The largest square in 60 x 40 has sides of 40 and is centred, so it starts at (60 - 40) / 2 =
  // 10. Without a pen the fill reaches the edges.
  EXPECT_EQ(AreaOf(CaptureClient(*shape), clRed), (TRect{10, 0, 50, 40}));
}

TEST_F(DrawnControls, AnImagePlacesItsPicture) {
  struct TCase {
    TSize Picture;
    bool Center, Stretch, Proportional;
    TRect Shown;
  };
  TImage* const image = Add<TImage>({0, 0, 100, 60});
  ShowForm();
  // With stretching, the proportional 20 x 10 grows by the smaller of 100 / 20 and 60 / 10, to 100
  // x 50, centred 5 from the top. Without it, a picture that fits keeps its size, but 100 x 200
  // still shrinks by 60 / 200 to 30 x 60, centred 35 from the left.
  for (const TCase& c : std::initializer_list<TCase>{
           {{20, 10}, false, false, false, {0, 0, 20, 10}},
           {{20, 10}, true, false, true, {40, 25, 60, 35}},
           {{20, 10}, false, true, false, {0, 0, 100, 60}},
           {{20, 10}, true, true, true, {0, 5, 100, 55}},
           {{100, 200}, true, false, true, {35, 0, 65, 60}},
       }) {
    image->GetPicture().Assign(TBitmap(c.Picture.Width, c.Picture.Height));
    image->GetCanvas().GetBrush().SetColor(clRed);
    // Larger than each of the pictures, so the bitmap's own edges bound the red.
    image->GetCanvas().FillRect({0, 0, 200, 200});
    image->SetCenter(c.Center);
    image->SetStretch(c.Stretch);
    image->SetProportional(c.Proportional);
    EXPECT_EQ(AreaOf(CaptureClient(*image), clRed), c.Shown);
  }
}

TEST_F(DrawnControls, ANewPictureIsOneChangeThatSizesATransparentImage) {
  Form->SetColor(clLime);
  TImage* const image = Add<TImage>({0, 0, 100, 60});
  image->SetAutoSize(true);
  image->SetTransparent(true);
  // The image's own handler is copied before it is replaced, and is called first, so that the
  // image still follows its picture while the changes are counted.
  image->GetPicture().OnChange = [this, own = image->GetPicture().OnChange](TObject* sender) {
    own(sender);
    Log.emplace_back("change");
  };
  TBitmap bitmap(20, 10);
  bitmap.GetCanvas().SetPixel(5, 5, clRed);
  image->GetPicture().Assign(bitmap);
  ShowForm();
  EXPECT_THAT(Log, ElementsAre("change"));
  // The label of 100 x 60 has shrunk to the picture's 20 x 10. All but the red pixel have the
  // transparent colour and show the lime form behind.
  EXPECT_EQ(CaptureClient(*image).Count(clLime), 20 * 10 - 1);
}

}  // namespace
}  // namespace lumora::test
