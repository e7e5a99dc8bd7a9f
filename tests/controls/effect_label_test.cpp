/*
 * Checks the labels that draw a blurred shadow, a glow or a reflection around their text: the size
 * auto-size gives them, and how they scale, animate, paint and answer keys and the mouse. A small
 * fixture builds labels and measures captions, so that a label's client size can be compared with
 * its text plus the room its effect takes. Looks are compared as screenshots, for which the form
 * has to be shown first.
 */
#include "controls/lu_controls.h"
#include "host/ui/standard/captions.h"
#include "host/ui/standard/edit.h"
#include "tests/engine/transition_fixture.h"

namespace lumora::test {
namespace {

class EffectLabel : public TTransitionFixture {
 protected:
  // The 65 x 17 bounds are just a starting size, which auto-size is expected to replace once the
  // caption is set. The font height of -20 becomes a whole -30 at 144 DPI, so scaling needs no
  // rounding.
  template <class Label>
  Label* AddLabel(std::wstring_view caption, int top = 20) {
    auto* const label = Add<Label>(Bounds(100, top, 65, 17));
    label->GetFont().SetHeight(-20);
    label->SetCaption(caption);
    return label;
  }

  static TSize SizeOf(const TControl& label) { return label.GetClientRect().Size(); }
  // Measures the caption without its effect; `extra` is the room expected on top, the same in both
  // directions.
  static TSize TextSize(const TControl& label, int extra = 0) {
    const TSize size = MeasureCaption(label, label.GetCaption(), 0);
    return {size.Width + extra, size.Height + extra};
  }
};

TEST_F(EffectLabel, TakesTheSizeOfItsTextAndShadow) {
  auto* const label = AddLabel<TluXLabel>(L"Shadow");
  EXPECT_EQ(SizeOf(*label), TextSize(*label, 12));
  label->SetBlurSize(5);
  label->SetBlurOffset(3);
  // These values are out of range and must leave 5 and 3 in force. The setters do not resize the
  // label, which is still 12 larger than its text; the next change of text does, and its 21 = 3 +
  // 2 * 5 + 8 proves which values were kept.
  for (const int size : {0, 11}) label->SetBlurSize(size);
  for (const int offset : {-1, 101}) label->SetBlurOffset(offset);
  EXPECT_EQ(SizeOf(*label), TextSize(*label, 12));

  label->SetAlignment(taRightJustify);
  const int right = label->GetBoundsRect().Right;
  label->ChangeText(L"Two words");
  EXPECT_EQ(SizeOf(*label), TextSize(*label, 21));
  EXPECT_EQ(label->GetBoundsRect().Right, right);

  // At a width of 70 the two words no longer fit on one line, so the height is two lines plus the
  // effect's 21, which is added once and not per line.
  label->SetWidth(70);
  label->SetWordWrap(true);
  EXPECT_EQ(label->GetHeight(), 2 * TextSize(*label).Height + 21);
}

TEST_F(EffectLabel, ScalesItsEffectFrom96To144Dpi) {
  auto* const glow = AddLabel<TluXLabel>(L"Glow");
  glow->SetVistaGlowEffect(true);
  glow->SetBlurOffset(2);
  auto* const mirror = AddLabel<TluReflectLabel>(L"Mirror");
  mirror->SetReflectionOffset(4);
  Form->ScaleForPPI(144);
  EXPECT_EQ(glow->GetBlurSize(), 12);
  EXPECT_EQ(glow->GetFont().GetHeight(), -30);
  // The offset of 2 becomes 3 and the blur of 12 counts on both sides; the last 8 is the same as
  // at 96 DPI. The mirror's gap grows from 4 to 6 between the text and its reflection.
  EXPECT_EQ(SizeOf(*glow), TextSize(*glow, 3 + 24 + 8));
  const TSize text = TextSize(*mirror);
  EXPECT_EQ(SizeOf(*mirror), (TSize{text.Width, 2 * text.Height + 6}));
}

TEST_F(EffectLabel, AHugeScaleMakesTheEffectAsLargeAsItCanBe) {
  auto* const label = Add<TluXLabel>(Bounds(100, 20, 65, 17));  // Its font is the form's.
  label->SetCaption(L"Shadow");
  label->SetBlurSize(10);
  label->SetBlurOffset(100);
  // The offset becomes 100 * 21'000'000 = 2'100'000'000, which still fits an int, but adding twice
  // the blur of 210'000'000 does not. The size must therefore be limited without overflowing on
  // the way.
  label->ScaleForPPI(96 * 21'000'000);
  ASSERT_EQ(label->GetBlurOffset(), 2'100'000'000);
  EXPECT_EQ(SizeOf(*label), (TSize{MaxCoordinate, MaxCoordinate}));

  // One that grows leftwards from near the left end of the coordinates stops there.
  label->SetAlignment(taRightJustify);
  // The right edge is -200 + 100 = -100 and has to stay there. A full MaxCoordinate of width would
  // put the left edge below -MaxCoordinate, so the label ends up 100 narrower.
  label->SetBounds(-200, 40, 100, 17);
  label->SetCaption(L"Wider");
  EXPECT_EQ(label->GetBoundsRect(), (TRect{-MaxCoordinate, 40, -100, 40 + MaxCoordinate}));

  // Its blur and shadow push the text out of a label of any size.
  label->SetAutoSize(false);
  label->SetBounds(10, 10, 100, 40);
  label->SetVisible(false);
  ShowForm();
  const TScreenshot without = CaptureClient(*label);
  label->SetVisible(true);
  EXPECT_TRUE(SameImage(CaptureClient(*label), without));
}

TEST_F(EffectLabel, AnimatedChangeStartsFromTheOldTextAndKeepsTheSize) {
  auto* const label = AddLabel<TluReflectLabel>(L"Before");
  label->SetAnimation(Animation);
  ShowForm();
  const TScreenshot before = CaptureClient(*label);
  std::optional<TScreenshot> midway;
  Midway([&] { midway = CaptureClient(*label); });
  label->ChangeText(L"A much longer text");
  // ChangeText returns before the animation has run, so the old text is still on screen here.
  EXPECT_TRUE(SameImage(CaptureClient(*label), before));
  WaitForTransitions();
  const TScreenshot after = CaptureClient(*label);
  // Unlike a change without animation, this one leaves the width alone, although the new text is
  // longer.
  EXPECT_EQ(after.GetWidth(), before.GetWidth());
  EXPECT_NE(after, before);
  EXPECT_NE(midway, before);
  EXPECT_NE(midway, after);
  EXPECT_TRUE(label->GetDoubleBuffered());

  label->SetDoubleBuffered(false);
  label->Repaint();
  EXPECT_TRUE(SameImage(CaptureClient(*label), after));
}

TEST_F(EffectLabel, ShadowMayHaveASystemColor) {
  auto* const label = AddLabel<TluXLabel>(L"Shadow");
  ShowForm();
  label->SetBlurColor(clHighlight);
  const TScreenshot system = CaptureClient(*label);
  label->SetBlurColor(static_cast<TColor>(ColorToRGB(clHighlight)));
  EXPECT_TRUE(SameImage(CaptureClient(*label), system));
}

TEST_F(EffectLabel, AcceleratorAndHoverNeedAnEnabledLabel) {
  auto* const label = AddLabel<TluXLabel>(L"&Name");
  // A second edit, so that the target need not be the one that has the focus when the form is
  // shown.
  Add<TEdit>(Bounds(0, 100, 80, 20));
  auto* const edit = Add<TEdit>(Bounds(0, 130, 80, 20));
  label->SetFocusControl(edit);
  label->OnMouseEnter = Logs("enter");
  ShowForm();
  // Disabled comes first: once the enabled label has moved the focus to the edit, the focus could
  // no longer show that nothing happened.
  for (const bool enabled : {false, true}) {
    label->SetEnabled(enabled);
    label->Perform(CM_MOUSEENTER);
    label->Perform(CM_DIALOGCHAR, L'n');
    EXPECT_EQ(GetFocus() == edit->GetHandle(), enabled);
    EXPECT_EQ(TakeLog().size(), enabled ? 1U : 0U);
  }
  // The label is enabled and has a control to focus, so the 0 for "not handled" is due to this
  // setting alone.
  label->SetShowAccelChar(false);
  EXPECT_EQ(label->Perform(CM_DIALOGCHAR, L'n'), 0);
}

}  // namespace
}  // namespace lumora::test
