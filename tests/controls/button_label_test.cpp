#include "controls/lu_controls/button_label.h"

#include "tests/controls/button_fixture.h"

namespace lumora::test {
namespace {

using testing::ElementsAre;

/// A label whose glyph is red, and lime while active.
class ButtonLabel : public TButtonFixture<TluButtonLabel> {
 protected:
  static constexpr int GlyphArea = 16 * 16;

  ButtonLabel() {
    TBitmap glyphs(32, 16, pf24bit);
    Fill(glyphs.GetCanvas(), {0, 0, 16, 16}, clRed);
    Fill(glyphs.GetCanvas(), {16, 0, 32, 16}, clLime);
    auto* const list = Create<TImageList>(Form.Get());
    list->Add(glyphs, nullptr);
    Button->SetImageList(list);
    Button->SetImageIndex(0);
    Button->SetActiveImageIndex(1);
    Button->SetCaption(L"Hello");
    Button->GetFont().SetName(L"Arial");
    Button->GetFont().SetHeight(-26);
    Button->GetFont().SetColor(clMaroon);
    Button->SetAnimation(Animation);
    Button->OnCheckChanged = Logs("check");
    ShowForm();
  }

  TScreenshot FreshLook() {
    Button->Invalidate();
    return Look();
  }
};

TEST_F(ButtonLabel, ChangesGlyphAndColorUnderTheMouse) {
  EXPECT_EQ(Look().Count(clRed), GlyphArea);
  EXPECT_GT(Look().Count(clMaroon), 0);
  Midway([this] {
    const TScreenshot frame = CaptureClient(*Button);
    EXPECT_EQ(frame.Count(clRed) + frame.Count(clLime), 0);
  });
  MoveIn();
  EXPECT_EQ(Look().Count(clLime), GlyphArea);
  EXPECT_GT(Look().Count(clBlue), 0);
  Button->SetActiveImageIndex(2);
  EXPECT_EQ(FreshLook().Count(clRed), GlyphArea);
  Button->GetImageList()->Free();
  EXPECT_EQ(FreshLook().Count(clRed), 0);
}

TEST_F(ButtonLabel, ShiftsWhilePressedUnlessItIsALink) {
  Button->SetMargin(0);
  MoveIn();
  const TScreenshot hot = Look();
  MouseDown();
  EXPECT_NE(Look().GetPixel(0, 30), COLORREF{clLime});
  EXPECT_EQ(Look().GetPixel(16, 38), COLORREF{clLime});
  MouseUp();
  EXPECT_TRUE(SameImage(Look(), hot));

  Button->SetWebStyle(true);
  EXPECT_EQ(Button->GetCursor(), crDefault);
  EXPECT_GT(FreshLook().Count(clBlue), hot.Count(clBlue)) << "The underline";
  Button->SetShowCaptionUnderLine(false);
  MouseDown();
  EXPECT_TRUE(SameImage(FreshLook(), hot));
  MouseUp();
}

TEST_F(ButtonLabel, InCheckModeAClickTogglesTheGlyph) {
  Button->SetChecked(true);
  Button->SetCheckedMode(true);
  const TScreenshot checked = FreshLook();
  EXPECT_EQ(checked.Count(clLime), GlyphArea);

  MoveIn();
  MouseDown();
  MoveOut();
  Look();
  MouseUp();
  EXPECT_THAT(TakeLog(), ElementsAre("enter", "leave"));
  EXPECT_TRUE(SameImage(Look(), checked));

  Click(CenterOf(*Button));
  EXPECT_FALSE(Button->GetChecked());
  EXPECT_EQ(Look().Count(clRed), GlyphArea);
  Button->SetChecked(false);
  EXPECT_TRUE(TimerEnabled());
  EXPECT_THAT(TakeLog(), ElementsAre("enter", "click", "check", "check"));

  Button->OnCheckChanged = [this](TObject*) { Button->Free(); };
  Button->OnMouseUp = Logs("up");
  Click(CenterOf(*Button));
  EXPECT_FALSE(Button);
  EXPECT_THAT(TakeLog(), ElementsAre("click"));
}

TEST_F(ButtonLabel, GlowsOverASiblingAlikeWithAndWithoutABuffer) {
  Add<TluButtonLabel>(Place.Moved({0, 18}))->SetCaption(L"Underneath");
  Button->BringToFront();
  MoveIn();
  const TScreenshot plain = Look();
  Button->SetGlowEffect(true);
  const TScreenshot glowing = FreshLook();
  EXPECT_NE(glowing, plain);
  Button->SetDoubleBuffered(true);
  EXPECT_TRUE(SameImage(FreshLook(), glowing));

  Button->SetGlowColor(static_cast<TColor>(ColorToRGB(clHighlight)));
  const TScreenshot highlighted = FreshLook();
  Button->SetGlowColor(clHighlight);
  EXPECT_TRUE(SameImage(FreshLook(), highlighted));
}

TEST_F(ButtonLabel, IsGrayWithoutGlowWhileDisabledAndForgetsTheMouse) {
  const TScreenshot normal = Look();
  MoveIn();
  Button->SetEnabled(false);
  const TScreenshot disabled = Look();
  EXPECT_GT(disabled.Count(clGray), 0);
  EXPECT_EQ(disabled.Count(clBlue) + disabled.Count(clLime), 0);
  Button->SetGlowEffect(true);
  EXPECT_TRUE(SameImage(FreshLook(), disabled));
  MoveOut();
  Button->SetEnabled(true);
  EXPECT_TRUE(SameImage(Look(), normal));
}

TEST_F(ButtonLabel, ScalesItsGlowAndAPositiveMargin) {
  auto* const centered = Add<TluButtonLabel>({});
  Button->SetMargin(10);
  Button->SetMargin(-2);
  Form->ScaleForPPI(144);
  EXPECT_EQ(Button->GetBoundsRect(), Bounds(60, 60, 180, 90));
  EXPECT_EQ(Button->GetGlowSize(), 11);
  EXPECT_EQ(Button->GetMargin(), 15);
  EXPECT_EQ(Button->GetSpacing(), 4);
  EXPECT_EQ(centered->GetMargin(), -1);
}

TEST_F(ButtonLabel, InADesignerIgnoresTheMouseAndALinkGetsTheHandCursor) {
  Button->SetDesigning(true);
  Button->Perform(CM_MOUSEENTER);
  EXPECT_THAT(Log, testing::IsEmpty());
  Button->SetWebStyle(true);
  EXPECT_EQ(Button->GetCursor(), crHandPoint);
}

}  // namespace
}  // namespace lumora::test
