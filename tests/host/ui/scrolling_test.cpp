/*
 * Drives a scroll box, and in one test the form itself, through child sizes, wheel, bar clicks,
 * focus and scaling, and checks where the children end up. Scrolling moves the children's real
 * bounds, so a scrolled child has a negative left or top, while a written form must still hold the
 * unscrolled place.
 */
#include <climits>

#include "host/core/form_reader.h"
#include "host/core/form_writer.h"
#include "host/ui/standard/panel.h"
#include "host/ui/standard/scroll_box.h"
#include "tests/support/form_fixture.h"

namespace lumora::test {
namespace {

using namespace host;

class Scrolling : public TFormFixture {
 protected:
  // Without a border the client area is exactly 200 by 150 until a bar takes some of it; the
  // numbers below count on that.
  Scrolling() { Box->SetBorderStyle(bsNone); }

  TScrollBox* Box = Add<TScrollBox>({0, 0, 200, 150});
  // Must stay declared after Box, which its initializer uses as the parent.
  TPanel* Child = Add<TPanel>({0, 0, 100, 600}, Box);
};

TEST_F(Scrolling, BarsAreThereExactlyWhileTheChildrenNeedThem) {
  struct TCase {
    TSize Child;
    bool Horizontal, Vertical;
  };
  ShowForm();
  // One pixel too much in one direction can bring both bars: at 200 by 151 the vertical bar leaves
  // less than 200 across, so the horizontal one is needed too.
  for (const TCase& c : std::initializer_list<TCase>{{{100, 600}, false, true},
                                                     {{200, 151}, true, true},
                                                     {{200, 150}, false, false},
                                                     {{201, 150}, true, true},
                                                     {{201, 100}, true, false},
                                                     {{10, 10}, false, false}}) {
    // Starts each case scrolled as far as possible, so a child that shrinks must also be pulled
    // back.
    Box->SetScrollPosition({1000, 1000});
    Child->SetSize(c.Child.Width, c.Child.Height);
    EXPECT_EQ(Box->GetClientHeight() < 150, c.Horizontal) << c.Child.Width;
    EXPECT_EQ(Box->GetClientWidth() < 200, c.Vertical) << c.Child.Width;
  }
  EXPECT_EQ(Child->GetBoundsRect(), (TRect{0, 0, 10, 10}));
}

TEST_F(Scrolling, TheWheelAndTheBarMoveAlignedChildrenAsFarAsTheEnd) {
  Child->SetAlign(alTop);
  Child->SetTabStop(true);
  ShowForm();
  MoveMouse(CenterOf(*Box));
  TurnWheel(-1);
  EXPECT_EQ(Child->GetTop(), -48);
  Click(Box->ClientToScreen({195, 120}));
  EXPECT_LE(Child->GetTop(), -48 - 150);
  MoveMouse(CenterOf(*Box));
  // Fifty notches of 48 pixels pass the end by far; the top must stop at 150 - 600 = -450 and
  // survive the realignment.
  TurnWheel(-50);
  Box->Realign();
  EXPECT_EQ(Child->GetBoundsRect(), (TRect{0, -450, Box->GetClientWidth(), 150}));

  Form->ScaleForPPI(192);
  EXPECT_EQ(Child->GetTop(), -900);
  Box->SetAutoScroll(false);
  // Turning scrolling off resets the offset and removes the bar, so the child gets the full
  // doubled width of 400.
  EXPECT_EQ(Child->GetBoundsRect(), (TRect{0, 0, 400, 1200}));
}

// There a notch scrolls further than any coordinate goes.
TEST_F(Scrolling, TheWheelAtTheLargestResolutionScrollsAsFarAsTheEnd) {
  Box->ScaleForPPI(INT_MAX);
  // Restores the small bounds, so that only the resolution stays huge.
  Box->SetBounds(0, 0, 200, 150);
  Child->SetBounds(0, 0, 100, 600);
  ShowForm();
  MoveMouse(CenterOf(*Box));
  TurnWheel(-3);
  EXPECT_EQ(Child->GetTop(), 150 - 600);
  TurnWheel(3);
  EXPECT_EQ(Child->GetTop(), 0);
}

TEST_F(Scrolling, WhatIsShownOrFocusedComesIntoView) {
  TPanel* const deep = Add<TPanel>({10, 400, 50, 430}, Child);
  TPanel* const distant = Add<TPanel>({700, 10, 750, 40});
  ShowForm();
  deep->SetFocus();
  EXPECT_EQ(Box->GetScrollPosition(), (TPoint{0, 430 - 150}));

  distant->Show();
  EXPECT_EQ(distant->GetLeft(), 700) << "A form does not scroll unless asked to";
  Form->SetAutoScroll(true);
  distant->Show();
  // Scrolls just far enough to bring the right edge to the form's client width.
  EXPECT_EQ(distant->GetBoundsRect().Right, 400);
}

TEST_F(Scrolling, AFormFileHoldsTheChildrenWhereTheyAreUnscrolled) {
  Child->SetWidth(300);
  ShowForm();
  const std::string unscrolled = WriteComponent(*Form);
  Box->SetScrollPosition({50, 300});
  ASSERT_EQ(Child->GetBoundsRect(), (TRect{-50, -300, 250, 300}));
  const std::string scrolled = WriteComponent(*Form);
  EXPECT_EQ(scrolled, unscrolled);

  const TOwned copy = CreateOwned<TForm>();
  ReadComponent(*copy, scrolled);
  const auto& box = dynamic_cast<const TScrollBox&>(*copy->GetControls().at(0));
  EXPECT_EQ(box.GetControls().at(0)->GetBoundsRect(), (TRect{0, 0, 300, 600}));
}

}  // namespace
}  // namespace lumora::test
